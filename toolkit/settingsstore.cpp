#include "settingsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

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

QSettings& IniSettingsStore::SettingsOf(const QString& application) {
    auto found = files_.find(application);
    if (found == files_.end()) {
        auto settings = std::make_unique<QSettings>(FileOf(application), QSettings::IniFormat);
        // Save through a temporary file renamed over the old one, so a crash
        // or a full disk leaves the previous file whole.
        settings->setAtomicSyncRequired(true);
        found = files_.emplace(application, std::move(settings)).first;
    }
    return *found->second;
}

std::optional<QString> IniSettingsStore::GetSetting(const QString& application, const QString& section,
                                                    const QString& key) {
    QSettings& settings = SettingsOf(application);
    settings.beginGroup(section);
    const QVariant value = settings.value(key);
    settings.endGroup();
    if (!value.isValid()) return std::nullopt;
    // An unquoted text with commas reads back as a list; rejoin it.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(','));
    if (!value.canConvert<QString>()) return std::nullopt;
    return value.toString();
}

void IniSettingsStore::SaveSetting(const QString& application, const QString& section, const QString& key,
                                   const QString& value) {
    QSettings& settings = SettingsOf(application);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
}

bool IniSettingsStore::Flush() {
    bool written = true;
    for (auto& [application, settings] : files_) {
        settings->sync();
        written = written && settings->status() == QSettings::NoError;
    }
    return written;
}

std::optional<QString> MemorySettingsStore::GetSetting(const QString& application, const QString& section,
                                                       const QString& key) {
    const auto found = values_.find({application, section, key});
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void MemorySettingsStore::SaveSetting(const QString& application, const QString& section, const QString& key,
                                      const QString& value) {
    values_[{application, section, key}] = value;
}

bool MemorySettingsStore::Flush() {
    ++flushes_;
    return true;
}

}  // namespace toolkit
