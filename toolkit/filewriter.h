// Writing a file the user asked for (the calendar event) whole or not at all:
// the text goes to a temporary file beside the target, flushed to the disk,
// then renamed over it. A failure at any step leaves the folder as it was,
// an older file of that name included, and says why.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace toolkit {

class FileWriter {
public:
    virtual ~FileWriter() = default;
    // Writes `contents` to `path` whole. Nothing when it was written; else
    // the reason, never empty, as the system says it ("Not a directory",
    // "No space left on device"), in the C library's language.
    virtual std::optional<QString> WriteWhole(const QString& path, QByteArrayView contents) = 0;
};

// The real writer, through QSaveFile. A new file gets the usual permissions
// (0666 less the umask); a replaced one keeps its own. A link is followed:
// the file it names is replaced.
class DiskFileWriter final : public FileWriter {
public:
    std::optional<QString> WriteWhole(const QString& path, QByteArrayView contents) override;
};

}  // namespace toolkit
