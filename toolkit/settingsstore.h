// The per-user settings store: texts addressed by application, section and
// key. IniSettingsStore keeps them in "<application>.ini" files in the user's
// XDG config folder and replaces a file atomically when saving; a store that
// cannot be written loses the change and says so, nothing more. It reads and
// writes only a regular file (a link to one is followed); a settings path that
// names anything else (a device, a fifo, a folder, a dangling link) is left
// alone: nothing is read from it and nothing is saved over it.
// MemorySettingsStore is the stand-in for tests.
#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

class QSettings;

namespace toolkit {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or nothing when the key is absent or unreadable.
    virtual std::optional<QString> GetSetting(const QString& application, const QString& section,
                                              const QString& key) = 0;
    // Stores a text; it reaches the host's storage at the latest on Flush.
    virtual void SaveSetting(const QString& application, const QString& section, const QString& key,
                             const QString& value) = 0;
    // A list of texts, each kept whole whatever it holds (commas, quotes):
    // nothing when the key is absent or unreadable.
    virtual std::optional<QStringList> GetSettingList(const QString& application, const QString& section,
                                                      const QString& key) = 0;
    virtual void SaveSettingList(const QString& application, const QString& section, const QString& key,
                                 const QStringList& values) = 0;
    // Writes what was saved; false when the storage could not be written.
    virtual bool Flush() = 0;
};

// The real store: "$XDG_CONFIG_HOME/<application>/<application>.ini"
// (~/.config when XDG_CONFIG_HOME is unset), one "[section]" per section.
class IniSettingsStore final : public SettingsStore {
public:
    IniSettingsStore();
    ~IniSettingsStore() override;
    std::optional<QString> GetSetting(const QString& application, const QString& section,
                                      const QString& key) override;
    void SaveSetting(const QString& application, const QString& section, const QString& key,
                     const QString& value) override;
    std::optional<QStringList> GetSettingList(const QString& application, const QString& section,
                                              const QString& key) override;
    void SaveSettingList(const QString& application, const QString& section, const QString& key,
                         const QStringList& values) override;
    bool Flush() override;

    // The file that holds an application's settings.
    static QString FileOf(const QString& application);

private:
    // The application's settings; nullptr when its path names something
    // other than a regular file (said once on standard error).
    QSettings* SettingsOf(const QString& application);
    std::map<QString, std::unique_ptr<QSettings>> files_;
};

}  // namespace toolkit
