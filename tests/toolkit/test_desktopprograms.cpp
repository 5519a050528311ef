// Which date-and-time settings program the File menu starts, and how the help
// page is opened.
#include <gtest/gtest.h>

#include <QSet>

#include "toolkit/desktopprograms.h"

using toolkit::ChooseDateTimeSettings;
using toolkit::DateTimeSettingsCandidates;
using toolkit::ProgramCall;

namespace {

// Hands the desktop string and the fixed candidate list to ChooseDateTimeSettings, with a lookup
// that counts a program as installed only when it is in the given set, so no test depends on what
// this machine has installed.
std::optional<ProgramCall> Choose(const QString& desktops, const QSet<QString>& installed) {
    return ChooseDateTimeSettings(desktops, DateTimeSettingsCandidates(),
                                  [&installed](const QString& program) { return installed.contains(program); });
}

// The expected calls, each compared whole: the program and its argument list.
const ProgramCall kGnome{QStringLiteral("gnome-control-center"), {QStringLiteral("datetime")}};
const ProgramCall kPlasma6{QStringLiteral("kcmshell6"), {QStringLiteral("kcm_clock")}};
const ProgramCall kPlasma5{QStringLiteral("kcmshell5"), {QStringLiteral("kcm_clock")}};

}  // namespace

TEST(DateTimeSettings, NothingInstalledGivesNothing) {
    EXPECT_EQ(Choose(QStringLiteral("GNOME"), {}), std::nullopt);
    // Xterm is installed but is no candidate, so there is still nothing to choose.
    EXPECT_EQ(Choose(QString(), {QStringLiteral("xterm")}), std::nullopt);
}

TEST(DateTimeSettings, TheOnlyInstalledOneIsChosenOnAnyDesktop) {
    EXPECT_EQ(Choose(QStringLiteral("GNOME"), {QStringLiteral("kcmshell5")}), kPlasma5);
    EXPECT_EQ(Choose(QString(), {QStringLiteral("gnome-control-center")}), kGnome);
}

TEST(DateTimeSettings, TheCurrentDesktopsOwnProgramComesFirst) {
    const QSet<QString> both{QStringLiteral("gnome-control-center"), QStringLiteral("kcmshell6"),
                             QStringLiteral("kcmshell5")};
    EXPECT_EQ(Choose(QStringLiteral("KDE"), both), kPlasma6);
    // The desktop value is a colon-separated list; one GNOME entry is enough to put its program
    // first.
    EXPECT_EQ(Choose(QStringLiteral("ubuntu:GNOME"), both), kGnome);
    EXPECT_EQ(Choose(QStringLiteral("kde"), both), kPlasma6);  // case ignored
}

TEST(DateTimeSettings, WithoutAKnownDesktopTheListOrderDecides) {
    // QSet keeps no order, so kcmshell6 wins here by its place in the candidate list.
    EXPECT_EQ(Choose(QStringLiteral("openbox"), {QStringLiteral("kcmshell5"), QStringLiteral("kcmshell6")}),
              kPlasma6);
}

TEST(HelpPage, IsOpenedByPathBesideTheProgram) {
    const QString path = toolkit::HelpFilePath(QStringLiteral("/opt/x y/varnelo"));
    EXPECT_EQ(path, QStringLiteral("/opt/x y/varnelo/Pellicor.html"));
    const ProgramCall expected{QStringLiteral("xdg-open"), {path}};
    // The path with its space stays a single argument to xdg-open.
    EXPECT_EQ(toolkit::OpenFileCall(path), expected);
}
