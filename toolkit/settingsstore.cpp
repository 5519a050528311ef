#include "settingsstore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>
#include <cstdio>
#include <sys/stat.h>

namespace toolkit {

IniSettingsStore::IniSettingsStore() = default;
IniSettingsStore::~IniSettingsStore() {
    // QSettings writes pending changes when destroyed; Flush has normally done so.
    files_.clear();
}

QString IniSettingsStore::FileOf(const QString& application) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder + QLatin1Char('/') + application + QLatin1Char('/') + application + QStringLiteral(".ini");
}

namespace {

// Whether settings may be read from and saved at a path: nothing is there
// yet, or a regular file (reached through links, if any). A fifo would block
// the reading, a device would be replaced by a text file on saving, and a
// dangling link would create a file wherever it points.
bool IsSettingsFilePath(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat target {};
    if (stat(name.constData(), &target) == 0) return S_ISREG(target.st_mode);
    struct stat link {};
    return lstat(name.constData(), &link) != 0;  // nothing there at all
}

void SayNotASettingsFile(const QString& path) {
    std::fprintf(stderr, "Varnelo: %s is not a regular file; settings are neither read from it nor saved to it\n",
                 QFile::encodeName(path).constData());
}

}  // namespace

QSettings* IniSettingsStore::SettingsOf(const QString& application) {
    auto found = files_.find(application);
    if (found == files_.end()) {
        std::unique_ptr<QSettings> settings;
        const QString path = FileOf(application);
        if (IsSettingsFilePath(path)) {
            settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
            // Save through a temporary file renamed over the old one, so a
            // crash or a full disk leaves the previous file whole.
            settings->setAtomicSyncRequired(true);
        } else {
            SayNotASettingsFile(path);
        }
        found = files_.emplace(application, std::move(settings)).first;
    }
    return found->second.get();
}

std::optional<QString> IniSettingsStore::GetSetting(const QString& application, const QString& section,
                                                    const QString& key) {
    QSettings* settings = SettingsOf(application);
    if (settings == nullptr) return std::nullopt;
    settings->beginGroup(section);
    const QVariant value = settings->value(key);
    settings->endGroup();
    if (!value.isValid()) return std::nullopt;
    // An unquoted text with commas reads back as a list; rejoin it.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(','));
    if (!value.canConvert<QString>()) return std::nullopt;
    return value.toString();
}

void IniSettingsStore::SaveSetting(const QString& application, const QString& section, const QString& key,
                                   const QString& value) {
    QSettings* settings = SettingsOf(application);
    if (settings == nullptr) return;
    settings->beginGroup(section);
    settings->setValue(key, value);
    settings->endGroup();
}

std::optional<QStringList> IniSettingsStore::GetSettingList(const QString& application, const QString& section,
                                                            const QString& key) {
    QSettings* settings = SettingsOf(application);
    if (settings == nullptr) return std::nullopt;
    settings->beginGroup(section);
    const QVariant value = settings->value(key);
    settings->endGroup();
    if (!value.isValid()) return std::nullopt;
    if (value.typeId() == QMetaType::QStringList) return value.toStringList();
    if (!value.canConvert<QString>()) return std::nullopt;
    return QStringList{value.toString()};
}

void IniSettingsStore::SaveSettingList(const QString& application, const QString& section, const QString& key,
                                       const QStringList& values) {
    QSettings* settings = SettingsOf(application);
    if (settings == nullptr) return;
    settings->beginGroup(section);
    settings->setValue(key, values);
    settings->endGroup();
}

bool IniSettingsStore::Flush() {
    bool written = true;
    for (auto& [application, settings] : files_) {
        if (settings == nullptr) {
            written = false;
            continue;
        }
        // Whatever is at the path now must still be a settings file.
        if (!IsSettingsFilePath(settings->fileName())) {
            SayNotASettingsFile(settings->fileName());
            written = false;
            continue;
        }
        settings->sync();
        written = written && settings->status() == QSettings::NoError;
    }
    return written;
}

}  // namespace toolkit
