#include "filewriter.h"

#include <QSaveFile>

namespace toolkit {

namespace {

QString ReasonOf(const QSaveFile& file) {
    const QString reason = file.errorString();
    // Qt says "Unknown error" when it has nothing better; never nothing.
    return reason.isEmpty() ? QStringLiteral("Unknown error") : reason;
}

}  // namespace

std::optional<QString> DiskFileWriter::WriteWhole(const QString& path, QByteArrayView contents) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return ReasonOf(file);
    // A write may stop short without an error (at a file size limit, on a
    // full disk); the next one then says why.
    qint64 done = 0;
    while (done < contents.size()) {
        const qint64 written = file.write(contents.data() + done, contents.size() - done);
        if (written <= 0) {
            const QString reason = ReasonOf(file);
            file.cancelWriting();
            return reason;
        }
        done += written;
    }
    // Flushes, syncs to the disk and renames; on a failure the temporary file
    // is removed and the target left as it was.
    if (!file.commit()) return ReasonOf(file);
    return std::nullopt;
}

}  // namespace toolkit
