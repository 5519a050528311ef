// The help page tells what the program does where users are most likely to be
// surprised: the present minute, Snooze, the sound's fallbacks, the way the
// globe turns and how the shared working hours are found. Each language's page
// (built beside the program from the English one and its catalogue) names the
// program's menus, buttons, labels and messages exactly as the program's own
// catalogue of that language shows them, and tells the same example.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>

#include "tests/support/test_paths.h"
#include "toolkit/translations.h"

namespace {

// A page's text with its line breaks and runs of blanks as single blanks, and
// the entities it uses as their characters.
std::string PageText(const std::filesystem::path& path) {
    std::ifstream file(path);
    const std::string page{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::string text = std::regex_replace(page, std::regex("\\s+"), " ");
    for (const auto& [entity, character] : std::initializer_list<std::pair<const char*, const char*>>{
             {"&nbsp;", "\u00a0"}, {"&rarr;", "\u2192"}, {"&larr;", "\u2190"}, {"&uarr;", "\u2191"},
             {"&darr;", "\u2193"}, {"&middot;", "\u00b7"}, {"&minus;", "\u2212"}, {"&deg;", "\u00b0"},
             {"&copy;", "\u00a9"}, {"&amp;", "&"}})
        text = std::regex_replace(text, std::regex(entity), character);
    return text;
}

std::string EnglishPage() { return PageText(testsupport::SourceDir() / "assets" / "Pellicor.html"); }

TEST(HelpPage, SaysWhatTheAlarmSoundAndGlobeReallyDo) {
    const std::string page = EnglishPage();
    ASSERT_FALSE(page.empty());
    for (const char* said : {
             "Setting the present minute arms it for tomorrow, yet it rings at once",
             "the snoozed time becomes the alarm's daily time",
             "a chime built into Varnelo; and with no sound system at all, the system bell",
             "eastward as the Earth turns, so the meridian it faces moves west",
             "a globe that turns eastward",
         })
        EXPECT_NE(page.find(said), std::string::npos) << said;
    EXPECT_EQ(page.find("turns westward"), std::string::npos);
}

// The shared working hours step through every pinned place's whole hours as
// well as the chosen place's; a pinned place's ring has its tooltip with the
// markers off; with no place chosen the items are inactive.
TEST(HelpPage, SaysHowTheSharedWorkingHoursAreFound) {
    const std::string page = EnglishPage();
    for (const char* said : {
             "the clock steps through the whole hours of the chosen place's clock and of every pinned place's clock",
             "goes to Tuesday 09:00, then 09:15 (15:00 in Kathmandu), then 10:00, London time",
             "With no place chosen, both items are inactive",
             "Rest the pointer on a pinned place's ring for its tooltip",
             "whether World Location Markers is on or off",
         })
        EXPECT_NE(page.find(said), std::string::npos) << said;
    EXPECT_EQ(page.find("the next whole hour of the chosen place at which"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Every language's page.

struct Language {
    const char* code;  // the catalogue's language, "" for English
    const char* html;  // the page's language attribute
};
void PrintTo(const Language& language, std::ostream* out) { *out << (*language.code ? language.code : "en"); }

class EveryPage : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        const QString code = QString::fromLatin1(GetParam().code);
        if (!code.isEmpty())
            ASSERT_TRUE(catalogue_.load(QStringLiteral("%1/varnelo_%2.qm").arg(QLatin1String(toolkit::kCatalogueFolder), code)))
                << GetParam().code;
        page_ = PageText(toolkit::HelpPagePath(QString::fromStdString(testsupport::AppDir().string()), code).toStdString());
    }

    // A text as the program shows it in the page's language: its access key's
    // "&" gone (and with it Japanese's "(&T)"), "&&" a plain "&".
    std::string Shown(const char* context, const char* source) const {
        QString text = catalogue_.translate(context, source);
        if (text.isEmpty()) text = QString::fromUtf8(source);
        static const QRegularExpression kJapaneseKey(QStringLiteral("\\(&[^&]\\)$"));  // "ファイル(&F)"
        text.remove(kJapaneseKey);
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(u'&');
        text.replace(u'\x01', u'&');
        return text.toStdString();
    }

    QTranslator catalogue_;
    std::string page_;
};

TEST_P(EveryPage, IsInItsLanguage) {
    ASSERT_FALSE(page_.empty()) << "no page";
    EXPECT_NE(page_.find(std::string("<html lang=\"") + GetParam().html + "\">"), std::string::npos);
    if (*GetParam().code != '\0') EXPECT_EQ(page_.find("Varnelo is a world clock"), std::string::npos);
}

TEST_P(EveryPage, NamesTheProgramsTextsAsItsCatalogueShowsThem) {
    const std::pair<const char*, const char*> texts[] = {
        {"Menus", "Wakeup Call"},
        {"Menus", "World Location Markers"},
        {"Menus", "Pin This Place"},
        {"Menus", "Next Shared Working Hour"},
        {"Menus", "Previous Shared Working Hour"},
        {"Menus", "System Format (Regional Settings)"},
        {"Menus", "12 Hour Format (AM or PM)"},
        {"Menus", "24 Hour Format"},
        {"Menus", "&Day and Night"},
        {"Menus", "Help &Topics"},
        {"Menus", "Copy the Times"},
        {"Menus", "Save as Calendar Event…"},
        {"Menus", "Show in the Panel"},
        {"WakeupPanel", "Set"},
        {"WakeupPanel", "Snooze"},
        {"WakeupPanel", "Cancel"},
        {"WakeupPanel", "Sound Test"},
        {"Words", "Standard Time"},
        {"Words", "Daylight Savings Time"},
        {"Words", "Invalid Alarm Time Specified"},
        {"Words", "Sun up all day"},
        {"Words", "Sun down all day"},
    };
    for (const auto& [context, source] : texts) {
        const std::string shown = Shown(context, source);
        EXPECT_NE(page_.find(shown), std::string::npos) << context << " \"" << source << "\" shown as \"" << shown << "\"";
    }
    // The strip of Chicago in summer seen from New York, as the strip reads.
    for (const auto& [source, offset] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Std. GMT Bias: %1 Hours", "-06:00"},
             {"Current GMT Bias: %1 Hours", "-05:00"},
             {"Local Time Bias: %1 Hours", "-01:00"}}) {
        const std::string shown = QString::fromStdString(Shown("Words", source)).arg(QLatin1String(offset)).toStdString();
        EXPECT_NE(page_.find(shown), std::string::npos) << source << " shown as \"" << shown << "\"";
    }
}

TEST_P(EveryPage, TellsTheSharedHoursExampleAndItsOwnFile) {
    for (const char* said : {"Kathmandu", "London", "09:15", "15:00", "10:00", "Pellicor_de.html", "Pellicor_pt_BR.html"})
        EXPECT_NE(page_.find(said), std::string::npos) << said;
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryPage,
                         ::testing::Values(Language{"", "en"}, Language{"de", "de"}, Language{"es", "es"},
                                           Language{"fr", "fr"}, Language{"it", "it"}, Language{"ja", "ja"},
                                           Language{"nl", "nl"}, Language{"pl", "pl"}, Language{"pt_BR", "pt-BR"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(*info.param.code ? info.param.code : "en");
                         });

}  // namespace
