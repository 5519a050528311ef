/*
 * Builds the Words record the window's plain logic formats its texts with, filling each field from
 * the installed translations under the "Words" context so the texts follow the desktop's language;
 * where no translation is loaded, QCoreApplication::translate hands back the source text itself.
 */
#include "translatedwords.h"

#include <QCoreApplication>

namespace mainwindow {
namespace {

// Words holds std::string fields, so each translated QString is converted, as UTF-8, by
// toStdString.
std::string Of(const QString& text) { return text.toStdString(); }

}  // namespace

// The translations are read when this is called, so a call made before a translator is installed
// gets the source texts.
Words TranslatedWords() {
    // The source texts are those of words.h, word for word.
    Words words;
    // The %1 and %2 markers must survive translation: a translated text without them loses the
    // values filled into them.
    words.standardBias = Of(QCoreApplication::translate("Words", "Std. GMT Bias: %1 Hours"));
    words.currentBias = Of(QCoreApplication::translate("Words", "Current GMT Bias: %1 Hours"));
    words.localBias = Of(QCoreApplication::translate("Words", "Local Time Bias: %1 Hours"));
    words.daylightTime = Of(QCoreApplication::translate("Words", "Daylight Savings Time"));
    words.standardTime = Of(QCoreApplication::translate("Words", "Standard Time"));
    words.wakeupWillOccur = Of(QCoreApplication::translate("Words", "Wakeup Call will occur at:"));
    words.placeTime = Of(QCoreApplication::translate("Words", "%1 time"));
    words.wakeupCall = Of(QCoreApplication::translate("Words", "Wakeup Call"));
    words.oneMinuteLate = Of(QCoreApplication::translate("Words", "Wakeup Call %1 (1 minute late)"));
    words.minutesLate = Of(QCoreApplication::translate("Words", "Wakeup Call %1 (%2 minutes late)"));
    words.missed = Of(QCoreApplication::translate("Words", "Wakeup Call %1 missed"));
    words.alarmInPlace = Of(QCoreApplication::translate("Words", "%1 in %2"));
    words.later = Of(QCoreApplication::translate("Words", "in %1"));
    words.earlier = Of(QCoreApplication::translate("Words", "%1 ago"));
    words.now = Of(QCoreApplication::translate("Words", "now"));
    words.days = Of(QCoreApplication::translate("Words", "%1 d"));
    words.hours = Of(QCoreApplication::translate("Words", "%1 h"));
    words.minutes = Of(QCoreApplication::translate("Words", "%1 min"));
    words.here = Of(QCoreApplication::translate("Words", "here %1"));
    words.sunriseAndSunset = Of(QCoreApplication::translate("Words", "Sunrise %1 · Sunset %2"));
    words.sunriseNoSunset = Of(QCoreApplication::translate("Words", "Sunrise %1 · No sunset"));
    words.sunUpAllDay = Of(QCoreApplication::translate("Words", "Sun up all day"));
    words.sunDownAllDay = Of(QCoreApplication::translate("Words", "Sun down all day"));
    return words;
}

}  // namespace mainwindow
