/*
 * Moves the window's settings between the per-user store and the logic's structures. On reading,
 * each key is taken as its stored text, and the pinned places and the cities as string lists. On
 * saving, each value is written as text and the store is flushed once at the end.
 */
#include "storedsettings.h"

#include <QStringList>

#include "toolkit/settingsstore.h"

namespace mainwindow {

std::optional<std::string> StoredText(toolkit::SettingsStore& store, const char* key) {
    const std::optional<QString> text = store.GetSetting(kSettingsApplication, kSettingsSection, QString::fromLatin1(key));
    if (!text) return std::nullopt;
    return text->toStdString();
}

windowlogic::StoredSettings ReadStoredSettings(toolkit::SettingsStore& store) {
    // The two empty braces are the pinned and city lists, filled below.
    windowlogic::StoredSettings stored{StoredText(store, "Default"), StoredText(store, "TimeFormat"),
                                       StoredText(store, "DayNight"), {}, {}, StoredText(store, "Panel")};
    const QStringList pinned =
        store.GetSettingList(kSettingsApplication, kSettingsSection, QStringLiteral("Pinned")).value_or(QStringList());
    for (const QString& text : pinned) stored.pinned.push_back(text.toStdString());
    const QStringList cities =
        store.GetSettingList(kSettingsApplication, kSettingsSection, QStringLiteral("Cities")).value_or(QStringList());
    for (const QString& entry : cities) stored.cities.push_back(entry.toStdString());
    return stored;
}

void SaveSettings(toolkit::SettingsStore& store, const windowlogic::SettingsToSave& settings,
                  std::optional<std::pair<int, int>> edges) {
    const auto save = [&store](const char* key, const QString& value) {
        store.SaveSetting(kSettingsApplication, kSettingsSection, QString::fromLatin1(key), value);
    };
    save("Default", QString::number(settings.row));
    // A negative format is not written, so the text stored before it stays.
    if (settings.format >= 0) save("TimeFormat", QString::number(settings.format));
    save("DayNight", settings.dayNight ? QStringLiteral("1") : QStringLiteral("0"));
    save("Panel", settings.panel ? QStringLiteral("1") : QStringLiteral("0"));
    QStringList pinned;
    for (const std::string& text : settings.pinned) pinned.push_back(QString::fromStdString(text));
    store.SaveSettingList(kSettingsApplication, kSettingsSection, QStringLiteral("Pinned"), pinned);
    QStringList cities;
    for (const std::string& entry : settings.cities) cities.push_back(QString::fromStdString(entry));
    store.SaveSettingList(kSettingsApplication, kSettingsSection, QStringLiteral("Cities"), cities);
    // Without edges (a minimised window), Left and Top keep the values stored on an earlier run.
    if (edges) {
        save("Left", QString::number(edges->first));
        save("Top", QString::number(edges->second));
    }
    // A single flush after all the keys writes the store once.
    store.Flush();
}

}  // namespace mainwindow
