// What a window test needs: every service the window takes, faked, and the
// window's controls found by their objectNames, as a user finds them on the
// screen.
//
// The tz database is the one exception: `zones` reads the machine's zone
// files (data, with no effect outside the test) unless a test points it at
// a FakeZoneDatabase.
#pragma once

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QTextEdit>
#include <array>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "fake_clock.h"
#include "fake_services.h"
#include "fake_statusicon.h"
#include "test_places.h"
#include "mainwindow/timebox.h"
#include "toolkit/controls.h"
#include "toolkit/filewriter.h"
#include "toolkit/hostlocale.h"
#include "toolkit/translations.h"
#include "toolkit/timer.h"
#include "toolkit/workweek.h"
#include "toolkit/zonedatabase.h"

namespace testsupport {

struct WindowServices {
    FakeClock clock;
    MemorySettingsStore settings;
    toolkit::SystemZoneDatabase systemZones;
    toolkit::ZoneDatabase* zones = &systemZones;
    FakeWavePlayer wavePlayer;
    FakeNotifier notifier;
    FakeLauncher launcher;
    // Like the tz database, the real weeks: zone.tab and ICU's week data.
    toolkit::IcuWorkWeek workWeek;
    // The real writer: a test that saves picks a temporary folder.
    toolkit::DiskFileWriter fileWriter;
    // The plain logic's words through the catalogues installed when the
    // window opens, as the program makes them: English unless a test
    // installs one.
    windowlogic::Words words;
    // The status icon the window made (nullptr: none yet), and its menu's
    // commands.
    FakeStatusIcon* statusIcon = nullptr;
    QList<QAction*> statusIconItems;
    bool panelAvailable = true;  // what the icon made will answer
    std::function<std::unique_ptr<toolkit::StatusIcon>(const QIcon&, QList<QAction*>)> StatusIconMaker() {
        return [this](const QIcon&, QList<QAction*> items) {
            auto made = std::make_unique<FakeStatusIcon>();
            made->available = panelAvailable;
            statusIcon = made.get();
            statusIconItems = std::move(items);
            return made;
        };
    }
    // Message boxes the window showed: text and caption, oldest first.
    std::vector<std::pair<QString, QString>> messages;

    // Keeps the window's message boxes in `messages`.
    std::function<void(const QString&, const QString&)> MessageBox() {
        return [this](const QString& text, const QString& caption) { messages.emplace_back(text, caption); };
    }
    const windowlogic::Words& Words() {
        words = windowlogic::MakeWords(toolkit::TranslateText);
        return words;
    }
    TimeboxServices For(std::filesystem::path appDirectory) {
        std::vector<windowlogic::Place> places = PlacesIn(appDirectory);
        return {.appDirectory = std::move(appDirectory),
                .places = std::move(places),
                .clock = clock,
                .settings = settings,
                .zones = *zones,
                .wavePlayer = wavePlayer,
                .notifier = notifier,
                .launcher = launcher,
                .workWeek = workWeek,
                .fileWriter = fileWriter,
                .makeStatusIcon = StatusIconMaker(),
                .words = Words(),
                .shortTimePattern = toolkit::ShortTimePattern(),
                .messageBox = MessageBox()};
    }
    std::unique_ptr<Timebox> Open(std::filesystem::path appDirectory) {
        return std::make_unique<Timebox>(For(std::move(appDirectory)));
    }
};

// The window's controls by objectName; nullptr for one not built (the wakeup
// panel's before it is first needed).
class TimeboxControls {
public:
    explicit TimeboxControls(const QWidget& window) : window_(window) {}

    template <class T>
    T* Find(const char* name) const {
        return window_.findChild<T*>(QString::fromLatin1(name));
    }
    toolkit::PictureBox* Surface() const { return Find<toolkit::PictureBox>("Surface"); }
    toolkit::PictureBox* StatusBar() const { return Find<toolkit::PictureBox>("StatusBar"); }
    toolkit::PictureBox* Picture1() const { return Find<toolkit::PictureBox>("Picture1"); }
    QGroupBox* Frame1() const { return Find<QGroupBox>("Frame1"); }
    toolkit::ListBox* Combo1() const { return Find<toolkit::ListBox>("Combo1"); }
    toolkit::Label* cboText() const { return Find<toolkit::Label>("cboText"); }
    toolkit::Image* Image1() const { return Find<toolkit::Image>("Image1"); }
    toolkit::Label* DSTlabel() const { return Find<toolkit::Label>("DSTlabel"); }
    toolkit::Label* TimeLabel() const { return Find<toolkit::Label>("TimeLabel"); }
    toolkit::HatchedRectangle* Shape1() const { return Find<toolkit::HatchedRectangle>("Shape1"); }
    toolkit::Timer* Timer1() const { return Find<toolkit::Timer>("Timer1"); }
    toolkit::Label* Label1() const { return Find<toolkit::Label>("Label1"); }
    toolkit::Image* Image2() const { return Find<toolkit::Image>("Image2"); }
    QTextEdit* AlarmTime() const { return Find<QTextEdit>("AlarmTime"); }
    QScrollBar* HScroll1() const { return Find<QScrollBar>("HScroll1"); }
    toolkit::Label* Label2() const { return Find<toolkit::Label>("Label2"); }
    toolkit::Label* AlarmRemaining() const { return Find<toolkit::Label>("AlarmRemaining"); }
    QPushButton* Command1() const { return Find<QPushButton>("Command1"); }
    QPushButton* Command2() const { return Find<QPushButton>("Command2"); }
    QPushButton* Command3() const { return Find<QPushButton>("Command3"); }
    QPushButton* Command4() const { return Find<QPushButton>("Command4"); }
    QMenu* mFile() const { return Find<QMenu>("mFile"); }
    QMenu* mOptions() const { return Find<QMenu>("mOptions"); }
    QMenu* mHelp() const { return Find<QMenu>("mHelp"); }
    QAction* mLocal() const { return Find<QAction>("mLocal"); }
    QAction* mWakeup() const { return Find<QAction>("mWakeup"); }
    QAction* mExit() const { return Find<QAction>("mExit"); }
    QAction* mMarkers() const { return Find<QAction>("mMarkers"); }
    QAction* mDayNight() const { return Find<QAction>("mDayNight"); }
    QAction* mHelpTopics() const { return Find<QAction>("mHelpTopics"); }
    QAction* mAbout() const { return Find<QAction>("mAbout"); }
    // The three items of the format choice, by their index.
    std::array<QAction*, 3> mFormat() const {
        std::array<QAction*, 3> items{};
        for (QAction* item : window_.findChildren<QAction*>(QStringLiteral("mFormat"))) {
            const int index = item->property("index").toInt();
            if (index >= 0 && index < 3) items[static_cast<std::size_t>(index)] = item;
        }
        return items;
    }
    // The checked format item, or -1.
    int CheckedFormat() const {
        const std::array<QAction*, 3> items = mFormat();
        for (int index = 0; index < 3; ++index)
            if (items[static_cast<std::size_t>(index)]->isChecked()) return index;
        return -1;
    }

private:
    const QWidget& window_;
};

inline TimeboxControls ui(const QWidget& window) { return TimeboxControls(window); }
inline TimeboxControls ui(const QWidget* window) { return TimeboxControls(*window); }
template <class T>
TimeboxControls ui(const std::unique_ptr<T>& window) {
    return TimeboxControls(*window);
}

}  // namespace testsupport
