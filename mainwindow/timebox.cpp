// The main window: its parts composed, start-up and shutdown, the tick, the
// selection update, the format choice, the wakeup call's wiring and the menu
// commands. Every action reads the host's clock once (services_.clock) and
// hands that reading on; the plain logic works out what to show, and the
// parts show it.
#include "timebox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <cstdlib>
#include <exception>
#include <limits>

#include "banner.h"
#include "biasstrip.h"
#include "biasstripview.h"
#include "chooser.h"
#include "clocktick.h"
#include "menucommands.h"
#include "mapmarkers.h"
#include "shownmoment.h"
#include "suntimestext.h"
#include "timecalc/format.h"
#include "translatedwords.h"
#include "timecalc/sunposition.h"
#include "toolkit/bitmaps.h"
#include "toolkit/clock.h"
#include "toolkit/controls.h"
#include "toolkit/hostlocale.h"
#include "toolkit/launcher.h"
#include "toolkit/notifications.h"
#include "toolkit/settingsstore.h"
#include "toolkit/sound.h"
#include "toolkit/timer.h"
#include "toolkit/twips.h"
#include "toolkit/virtualkeys.h"
#include "toolkit/zonedatabase.h"
#include "wakeuppanel.h"
#include "windowlook.h"
#include "windowplacement.h"
#include "windowsettings.h"
#include "worldmap.h"

using mainwindow::WakeupCall;
using toolkit::TwipsToPixels;

namespace {

// Window geometry, twips.
constexpr int kDesignLeft = 420;
constexpr int kDesignTop = 615;
constexpr int kClientWidth = 9060;
constexpr int kClientHeight = 6090;

// The alarm text of a new window: a time and a line break.
constexpr const char* kInitialAlarmText = "06:00 am\n";

// An alarm text rewritten in an alarm format; a line break after it stays.
QString InAlarmFormat(QString text, const std::string& format) {
    const bool lineBreak = text.endsWith(QLatin1Char('\n'));
    if (lineBreak) text.chop(1);
    return QString::fromStdString(timecalc::Format(text.toStdString(), format)) +
           (lineBreak ? QStringLiteral("\n") : QString());
}

}  // namespace

Timebox::Timebox(TimeboxServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
    // The plain logic's words in the desktop's language, before anything shows them.
    mainwindow::SetWords(mainwindow::TranslatedWords());
    setObjectName(QStringLiteral("timebox"));
    setWindowTitle(QCoreApplication::translate("Timebox", "World Time"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowIcon(toolkit::LoadIcon({QStringLiteral(":/icons/globe32.png"), QStringLiteral(":/icons/globe16.png")},
                                    devicePixelRatioF()));
    setFont(toolkit::SansFont(8.25, false));

    Surface = new toolkit::PictureBox(this);
    Surface->setObjectName(QStringLiteral("Surface"));
    Surface->setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    Surface->SetBackColor(palette().color(QPalette::Button));
    Surface->KeepDrawing();
    setCentralWidget(Surface);
    // One cursor for the three controls that take clicks (made once: each
    // making decodes the picture anew). The parts are made from back to
    // front; the wakeup panel is made behind the map when first needed.
    const QCursor hand = mainwindow::PointingHand(devicePixelRatioF());
    banner_ = new mainwindow::Banner(Surface, hand);
    map_ = new mainwindow::WorldMap(Surface, hand);
    strip_ = new mainwindow::BiasStripView(Surface);
    placement_ = new mainwindow::WindowPlacement(this);
    commands_ = new mainwindow::MenuCommands(this, services_.launcher, services_.appDirectory,
                                             [this](const QString& text) { ShowMessage(text); });
    menus_ = mainwindow::BuildMenus(*menuBar());
    shortTimePattern_ = toolkit::ShortTimePattern();
    Timer1 = new toolkit::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->SetInterval(1000);
    Timer1->SetSecondAlignment(true);
    ConnectEvents();

    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight) + menuBar()->sizeHint().height());
    move(TwipsToPixels(kDesignLeft), TwipsToPixels(kDesignTop));
    Form_Load();
    // The map holds the keyboard focus at the start, so the arrow keys and
    // initial letters pick places at once (and no key lands in the alarm
    // text hidden behind the map).
    map_->Picture().setFocus(Qt::OtherFocusReason);
}

Timebox::~Timebox() = default;

void Timebox::ConnectEvents() {
    connect(Timer1, &toolkit::Timer::Timeout, this, &Timebox::Tick);

    toolkit::ConnectMenuClick(menus_.mLocal, [this] { commands_->OpenDateTimeSettings(); });
    toolkit::ConnectMenuClick(menus_.mWakeup, [this] { mWakeup_Click(); });
    toolkit::ConnectMenuClick(menus_.mExit, [this] { close(); });
    for (int index = 0; index < 3; ++index)
        toolkit::ConnectMenuClick(menus_.mFormat[static_cast<std::size_t>(index)],
                                  [this, index] { mFormat_Click(index); });
    toolkit::ConnectMenuClick(menus_.mMarkers, [this] { mMarkers_Click(); });
    toolkit::ConnectMenuClick(menus_.mDayNight, [this] { mDayNight_Click(); });
    toolkit::ConnectMenuClick(menus_.mHelpTopics, [this] { commands_->OpenHelp(); });
    toolkit::ConnectMenuClick(menus_.mAbout, [this] { commands_->ShowAbout(); });

    connect(banner_, &mainwindow::Banner::PlaceChosen, this, &Timebox::Combo1_Click);
    // The selection taken away (no Click then): a bare strip.
    connect(&banner_->Places(), &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) strip_->Show({});
    });
    connect(banner_, &mainwindow::Banner::ListToggleAsked, this, [this] { banner_->ToggleList(!WakeupShown()); });
    connect(banner_, &mainwindow::Banner::ArrowPressed, this, [this] { banner_->PressArrow(!WakeupShown()); });
    connect(banner_, &mainwindow::Banner::TimePressed, this, [this](QPoint global) { menus_.mOptions->popup(global); });
    connect(map_, &mainwindow::WorldMap::KeyDown, this, &Timebox::Picture1_KeyDown);
    connect(map_, &mainwindow::WorldMap::MouseDown, this, &Timebox::Picture1_MouseDown);
    // The wheel over the map moves the shown moment: towards the user later.
    connect(map_, &mainwindow::WorldMap::Wheel, this, [this](int steps) {
        if (WakeupShown()) return;
        const timecalc::HostReading now = services_.clock.Read();
        for (int step = 0; step < std::abs(steps); ++step)
            MoveShownMoment(steps < 0 ? toolkit::kVirtualKeyRight : toolkit::kVirtualKeyLeft, now);
    });
    map_->SetTooltipSource([this](int x, int y) { return MarkerTooltipAt(x, y); });

    // The notice's Snooze and Cancel run the buttons' handlers.
    services_.notifier.SetActionHandler([window = QPointer<Timebox>(this)](const QString& key) {
        if (window.isNull()) return;
        if (key == QLatin1String("snooze")) window->Command2_Click();
        if (key == QLatin1String("cancel")) window->Command1_Click();
    });
}

Timebox::Shown Timebox::LastShown() const { return {reading_, place_, banner_->GlobeFrame(), wakeupCall_.WakeupAt()}; }

// ---------------------------------------------------------------- window events

std::optional<std::string> Timebox::Stored(const char* key) const {
    const std::optional<QString> text =
        services_.settings.GetSetting(kSettingsApplication, kSettingsSection, QString::fromLatin1(key));
    if (!text) return std::nullopt;
    return text->toStdString();
}

void Timebox::Form_Load() {
    toolkit::ListBox& places = banner_->Places();
    // The places; a file that cannot be read leaves the list as far as it got.
    try {
        const std::vector<std::string> items =
            locations::ReadLocationFile(services_.appDirectory / "maindata.dat", ZoneTable);
        for (const std::string& text : items) places.AddItem(QString::fromStdString(text));
    } catch (const std::exception&) {
    }
    places.FitWholeRows();
    places.raise();
    placement_->PlaceAtStart(Stored("Left"), Stored("Top"));
    // The map is centred only where it is much narrower than the window.
    toolkit::PictureBox& map = map_->Picture();
    if (toolkit::PixelsToTwips(Surface->width()) - 500 > toolkit::PixelsToTwips(map.width()))
        map.move((Surface->width() - map.width()) / 2, (Surface->height() - map.height()) / 2);
    // The host's bias, before anything shows a time.
    reading_ = services_.clock.Read();
    // The stored place; setting the position raises the selection update.
    places.SetListIndex(mainwindow::StoredListPosition(Stored("Default")));
    if (places.ListIndex() < 0) places.SetListIndex(0);
    mFormat_Click(mainwindow::StoredFormatIndex(Stored("TimeFormat")));
    // The night shading, when it was on at the last close.
    menus_.mDayNight->setChecked(mainwindow::StoredDayNight(Stored("DayNight")));
    ShowDayNight(reading_);
    Timer1->SetEnabled(true);
}

void Timebox::Form_Resize() {
    if (isMinimized()) {
        banner_->ShowTime(QString());
    } else {
        setWindowTitle(kTitle);
        update();
    }
}

void Timebox::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    Timer1->SetEnabled(false);
    toolkit::SettingsStore& store = services_.settings;
    const auto save = [&store](const char* key, const QString& value) {
        store.SaveSetting(kSettingsApplication, kSettingsSection, QString::fromLatin1(key), value);
    };
    save("Default", QString::number(banner_->Places().ListIndex()));
    if (const int format = menus_.CheckedFormat(); format >= 0) save("TimeFormat", QString::number(format));
    save("DayNight", menus_.mDayNight->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (!isMinimized()) {
        save("Left", QString::number(toolkit::PixelsToTwips(x())));
        save("Top", QString::number(toolkit::PixelsToTwips(y())));
    }
    // A store that cannot be written (a read-only folder, a full disk) loses
    // this run's settings; closing goes on.
    store.Flush();
}

void Timebox::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void Timebox::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

void Timebox::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void Timebox::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    placement_->WatchFirstFraming();
}

void Timebox::ShowMessage(const QString& text) {
    if (services_.messageBox) {
        services_.messageBox(text, kTitle);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok, this);
    box.exec();
}

// ---------------------------------------------------------------- the tick

void Timebox::Tick() { Step(services_.clock.Read()); }

void Timebox::Step(const timecalc::HostReading& now) {
    const timecalc::HostReading shown = Displayed(now);
    // The host's and the place's offsets may have changed since the last
    // tick; both are looked at every tick, cheaply.
    ShowPlaceClock(shown, false);
    // The night shading moves on at each new minute.
    if (const std::int64_t minute = mainwindow::MinuteNumberOf(shown); minute != dayNightMinute_) {
        dayNightMinute_ = minute;
        ShowDayNight(shown);
    }
    banner_->ShowGlobe(mainwindow::GlobeFrameOf(shown));
    ShowTime(now);
    ShowSecondLine(now);
    AlarmCheck(now);
}

void Timebox::ShowPlaceClock(const timecalc::HostReading& reading, bool selectionChanged) {
    const bool hostBiasChanged = reading.localBias != reading_.localBias;
    reading_ = reading;
    const int row = banner_->Places().ListIndex();
    const mainwindow::PlaceClock clock = mainwindow::PlaceClockAt(ZoneTable, row, reading, &services_.zones);
    const bool offsetChanged = selectionChanged || !(clock.offset == place_.offset) || clock.row != place_.row;
    place_ = clock;
    if (row < 0) return;
    if (offsetChanged) banner_->ShowDaylight(QString::fromStdString(place_.DaylightCaption()));
    // A new place's strip is drawn at the end of its selection update.
    if (!selectionChanged && (offsetChanged || hostBiasChanged)) {
        ShowStrip();
    }
}

void Timebox::ShowTime(const timecalc::HostReading& now) {
    const QString text = QString::fromStdString(place_.TimeText(ClockFormat));
    const bool changed = banner_->ShowTime(text);
    if (!isMinimized()) return;
    if (!shownAt_) {
        if (changed) setWindowTitle(text);
        return;
    }
    // The caption of the minimised window keeps to the present.
    const QString present = QString::fromStdString(
        mainwindow::PlaceClockAt(ZoneTable, place_.row, now, &services_.zones).TimeText(ClockFormat));
    if (present != windowTitle()) setWindowTitle(present);
}

void Timebox::ShowDayNight(const timecalc::HostReading& reading) {
    if (!menus_.mDayNight->isChecked()) {
        map_->HideNight();
        return;
    }
    map_->ShowNight(timecalc::SunPositionAt(reading.GmtNow()));
}

void Timebox::mDayNight_Click() {
    menus_.mDayNight->setChecked(!menus_.mDayNight->isChecked());
    const timecalc::HostReading now = services_.clock.Read();
    ShowDayNight(Displayed(now));
    ShowSecondLine(now);
}

void Timebox::mFormat_Click(int index) {
    const std::optional<mainwindow::FormatChoice> choice = mainwindow::FormatChoiceOf(index);
    if (!choice) return;
    for (QAction* item : menus_.mFormat) item->setChecked(false);
    menus_.mFormat[static_cast<std::size_t>(index)]->setChecked(true);
    ClockFormat = choice->clockFormat;
    AlarmFormat = choice->alarmFormat;
    // The alarm text is rewritten in the new format (a panel not yet built
    // starts in it).
    if (panel_ != nullptr) panel_->ShowAlarmText(InAlarmFormat(panel_->AlarmText(), AlarmFormat));
    Tick();
}

std::string Timebox::SunLine() {
    // Off, nothing is worked out.
    if (!menus_.mDayNight->isChecked() || place_.row < 0) return {};
    // The shown (or present) day of the place: worked out again only for
    // another day, place or format, so a tick inside the same day only
    // compares.
    const std::string pattern = HourMinutePattern();
    if (place_.row == sunRow_ && place_.gmtSeconds >= sunDay_.start && place_.gmtSeconds < sunDay_.end &&
        pattern == sunPattern_)
        return sunText_;
    const timecalc::OffsetAt offsets = PlaceOffsets();
    sunRow_ = place_.row;
    sunDay_ = mainwindow::CivilDayOf(offsets, place_.gmtSeconds);
    sunPattern_ = pattern;
    const std::optional<timecalc::SunTimes> times =
        mainwindow::SunTimesForDay(ZoneTable, place_.row, offsets, place_.gmtSeconds);
    sunText_ = times ? mainwindow::SunTimesText(*times, offsets, pattern) : std::string();
    return sunText_;
}

// ---------------------------------------------------------------- choosing a place

void Timebox::Combo1_Click() {
    const timecalc::HostReading now = services_.clock.Read();
    toolkit::ListBox& places = banner_->Places();
    const int row = places.ListIndex();
    if (row < 0) return;
    const unsigned long long update = ++selectionUpdates_;
    const QString item = places.List(row);
    banner_->ShowPlace(item);
    map_->Picture().setAccessibleDescription(item);
    banner_->CloseList();
    // Whenever the map is in front, the keys go to it.
    if (!WakeupShown()) map_->Picture().setFocus(Qt::OtherFocusReason);
    // The tz database's offset of the place's zone, else its record's (a
    // record whose offset is not a number counts as offset 0), and the time.
    // Another place keeps the moment looked at, to compare places then.
    ShowPlaceClock(Displayed(now), true);
    ShowTime(now);
    ShowSecondLine(now);
    // A new place is not time passing: its alarm instant is worked out anew.
    wakeupCall_.PlaceChanged(now.gmtSeconds, PlaceOffsets());
    AlarmCheck(now);
    map_->DrawSelectedMarker(ZoneTable, row, item);
    if (menus_.mMarkers->isChecked()) map_->DrawAllMarkers(ZoneTable, places.ListCount());
    // Pending repaints and input. Input may pick another place, whose own
    // update then runs to its end in here; this one has nothing left to do.
    const QPointer<Timebox> alive(this);
    QCoreApplication::processEvents();
    if (alive.isNull() || update != selectionUpdates_) return;
    ShowStrip();
}

void Timebox::ShowStrip() {
    const mainwindow::BiasStripTexts texts =
        mainwindow::BiasStripTextsFor(place_.standardText, place_.offset.zoneBias, reading_.localBias);
    strip_->Show({QString::fromStdString(texts.standard), QString::fromStdString(texts.current),
                  QString::fromStdString(texts.local)});
}

bool Timebox::WakeupShown() const { return menus_.mWakeup->isChecked(); }

void Timebox::Picture1_KeyDown(int keyCode) {
    if (WakeupShown()) return;
    if (MoveShownMoment(keyCode, services_.clock.Read())) return;
    const toolkit::ListBox& places = banner_->Places();
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(places.ListCount()));
    for (int position = 0; position < places.ListCount(); ++position)
        items.push_back(places.List(position).toStdString());
    if (const std::optional<int> moved = mainwindow::ListKeyNav(keyCode, places.ListIndex(), items))
        banner_->Places().SetListIndex(*moved);
}

void Timebox::Picture1_MouseDown(int x, int y) {
    if (const std::optional<int> row = mainwindow::NearestMarker(ZoneTable, banner_->Places().ListCount(), x, y))
        banner_->Places().SetListIndex(*row);
}

// ---------------------------------------------------------------- another moment and the sun's times

timecalc::HostReading Timebox::Displayed(const timecalc::HostReading& now) const {
    return shownAt_ ? services_.clock.At(*shownAt_) : now;
}

bool Timebox::MoveShownMoment(int keyCode, const timecalc::HostReading& now) {
    const std::int64_t from = shownAt_.value_or(now.gmtSeconds);
    switch (keyCode) {
        case toolkit::kVirtualKeyRight: ShowMoment(mainwindow::NextWholeHour(from, PlaceOffsets()), now); return true;
        case toolkit::kVirtualKeyLeft: ShowMoment(mainwindow::PreviousWholeHour(from, PlaceOffsets()), now); return true;
        case toolkit::kVirtualKeyPageDown: ShowMoment(from + mainwindow::kDaySeconds, now); return true;
        case toolkit::kVirtualKeyPageUp: ShowMoment(from - mainwindow::kDaySeconds, now); return true;
        case toolkit::kVirtualKeyHome:
        case toolkit::kVirtualKeyEscape: ShowMoment(std::nullopt, now); return true;
        default: return false;
    }
}

void Timebox::ShowMoment(std::optional<std::int64_t> instant, const timecalc::HostReading& now) {
    if (instant == shownAt_) return;
    shownAt_ = instant;
    // Everything that shows the present shows the moment: the shading too,
    // though no new minute began.
    dayNightMinute_ = std::numeric_limits<std::int64_t>::min();
    Step(now);
}

void Timebox::ShowSecondLine(const timecalc::HostReading& now) {
    QString moment;
    if (shownAt_) {
        moment = QString::fromStdString(
            mainwindow::ShownMomentLine(now.gmtSeconds, *shownAt_, -reading_.localBias, HourMinutePattern()));
    }
    banner_->ShowSecondLine(moment, QString::fromStdString(SunLine()));
}

std::string Timebox::HourMinutePattern() const {
    switch (menus_.CheckedFormat()) {
        case 0: return shortTimePattern_;
        case 2: return std::string(timecalc::kTime24);
        default: return std::string(timecalc::kTime12);
    }
}

QString Timebox::MarkerTooltipAt(int x, int y) const {
    const toolkit::ListBox& places = banner_->Places();
    const int width = map_->Picture().ScaleWidth();
    // The markers drawn: every place's with the markers on, else the selected one's.
    std::vector<int> drawn;
    const auto drawnAt = [&](int row) {
        return mainwindow::BareMarkerText(ZoneTable.Cell(row, locations::kMapX), ZoneTable.Cell(row, locations::kMapY),
                                          width)
            .has_value();
    };
    if (menus_.mMarkers->isChecked()) {
        for (int row = 0; row < places.ListCount(); ++row)
            if (drawnAt(row)) drawn.push_back(row);
    } else if (places.ListIndex() >= 0 && drawnAt(places.ListIndex())) {
        drawn.push_back(places.ListIndex());
    }
    const std::optional<int> row = mainwindow::NearestMarkerAmong(ZoneTable, drawn, x, y);
    if (!row) return {};
    const std::int64_t shown = shownAt_.value_or(services_.clock.Read().gmtSeconds);
    const int offset = mainwindow::PlaceOffsetAt(ZoneTable, *row, shown, &services_.zones).zoneBias;
    return QString::fromStdString(
        mainwindow::MarkerTooltip(places.List(*row).toStdString(), shown, offset, HourMinutePattern()));
}

void Timebox::mMarkers_Click() {
    menus_.mMarkers->setChecked(!menus_.mMarkers->isChecked());
    Combo1_Click();
}

// ---------------------------------------------------------------- wakeup call
// The sound never holds up the window: a ringing alarm starts alarm.wav and
// the tick returns at once; the next tick starts it again only once it has
// played to its end, so it repeats through the alarm minute without overlap,
// and Snooze or Cancel silence it at once. A ring reaches a user who is not
// looking: a desktop notice with Snooze and Cancel (withdrawn when the ring
// is over), and a window that is minimised or not active asks for attention.

mainwindow::WakeupPanel& Timebox::WakeupPanel() {
    if (panel_ != nullptr) return *panel_;
    const QString initial = QString::fromLatin1(kInitialAlarmText);
    panel_ = new mainwindow::WakeupPanel(Surface, AlarmFormat.empty() ? initial : InAlarmFormat(initial, AlarmFormat));
    panel_->stackUnder(&map_->Picture());  // behind the map
    connect(panel_, &mainwindow::WakeupPanel::ScrollChanged, this, &Timebox::HScroll1_Change);
    connect(panel_, &mainwindow::WakeupPanel::CancelClicked, this, &Timebox::Command1_Click);
    connect(panel_, &mainwindow::WakeupPanel::SnoozeClicked, this, &Timebox::Command2_Click);
    connect(panel_, &mainwindow::WakeupPanel::SetClicked, this, &Timebox::Command3_Click);
    connect(panel_, &mainwindow::WakeupPanel::SoundTestClicked, this,
            [this] { services_.wavePlayer.PlayWave(AlarmWavePath(), false); });
    ShowEnabledButtons();
    return *panel_;
}

void Timebox::mWakeup_Click() {
    menus_.mWakeup->setChecked(!menus_.mWakeup->isChecked());
    if (menus_.mWakeup->isChecked()) {
        // The wakeup call is set on the present.
        if (shownAt_) ShowMoment(std::nullopt, services_.clock.Read());
        WakeupPanel().ShowCaption(QString::fromStdString(WakeupCall::PanelCaption(banner_->Place().toStdString())));
        ShowPanel(true);
    } else {
        ShowPanel(false);  // an armed alarm stays armed
    }
}

void Timebox::ShowPanel(bool inFront) {
    if (inFront) {
        WakeupPanel().show();
        panel_->raise();
        panel_->FocusAlarmTime();
    } else {
        if (panel_ != nullptr) panel_->hide();
        map_->Picture().raise();
        map_->Picture().setFocus(Qt::OtherFocusReason);
    }
}

void Timebox::HScroll1_Change() {
    WakeupPanel().ShowAlarmText(QString::fromStdString(WakeupCall::AlarmTextOfScroll(WakeupPanel().ScrollMinutes(), AlarmFormat)));
}

void Timebox::Command1_Click() { ShowWakeupUpdate(wakeupCall_.Cancel()); }

void Timebox::Command2_Click() {
    const timecalc::HostReading reading = services_.clock.Read();
    ShowWakeupUpdate(wakeupCall_.Snooze(AlarmFormat, reading.gmtSeconds, PlaceOffsets()));
}

void Timebox::Command3_Click() {
    const timecalc::HostReading reading = services_.clock.Read();
    ShowWakeupUpdate(wakeupCall_.Set(WakeupPanel().AlarmText().toStdString(), AlarmFormat, reading.gmtSeconds, PlaceOffsets()));
}

void Timebox::AlarmCheck(const timecalc::HostReading& reading) {
    ShowWakeupUpdate(wakeupCall_.Tick(reading.gmtSeconds, PlaceOffsets()));
}

WakeupCall::OffsetAt Timebox::PlaceOffsets() const {
    const int row = banner_->Places().ListIndex();
    return [this, row](std::int64_t gmtSeconds) -> int {
        if (row < 0) return 0;
        return mainwindow::PlaceOffsetAt(ZoneTable, row, gmtSeconds, &services_.zones).zoneBias;
    };
}

void Timebox::ShowWakeupUpdate(const WakeupCall::Update& update) {
    if (update.stopSound) services_.wavePlayer.Stop();
    if (update.showMap) {
        ShowPanel(false);
        menus_.mWakeup->setChecked(false);
    }
    // A step with texts to show needs the panel; otherwise a panel not yet
    // built takes the buttons' state when it is.
    if (update.alarmText || update.remaining || update.invalidTime) WakeupPanel();
    if (panel_ != nullptr) {
        if (update.alarmText) panel_->ShowAlarmText(QString::fromStdString(*update.alarmText));
        if (update.remaining) panel_->ShowRemaining(QString::fromStdString(*update.remaining));
        ShowEnabledButtons();
    }
    if (update.ringEnds) services_.notifier.Withdraw();
    if (update.ringBegins || update.missed) AnnounceRing(update.minutesLate, update.missed);
    if (update.ring) services_.wavePlayer.PlayWave(AlarmWavePath(), true);
    if (update.invalidTime) {
        ShowMessage(QCoreApplication::translate("Timebox", "Invalid Alarm Time Specified"));
        panel_->FocusAlarmTime();
    }
}

void Timebox::ShowEnabledButtons() {
    const WakeupCall::Buttons buttons = wakeupCall_.EnabledButtons();
    panel_->ShowButtons(buttons.set, buttons.cancel, buttons.snooze);
}

void Timebox::AnnounceRing(int minutesLate, bool missed) {
    const WakeupCall::Notice notice = WakeupCall::NoticeOf(timecalc::Format(wakeupCall_.WakeupAt(), AlarmFormat),
                                                           banner_->Place().toStdString(), minutesLate, missed);
    toolkit::Notification notification;
    notification.title = QString::fromStdString(notice.title);
    notification.body = QString::fromStdString(notice.body);
    notification.iconName = QStringLiteral("varnelo");
    notification.image = toolkit::LoadPicture(QStringLiteral(":/icons/alarm32.png")).toImage();
    notification.critical = notice.critical;
    if (!missed) {
        notification.actions = {{QStringLiteral("snooze"), QCoreApplication::translate("WakeupPanel", "Snooze")},
                                {QStringLiteral("cancel"), QCoreApplication::translate("WakeupPanel", "Cancel")}};
    }
    services_.notifier.Show(notification);
    if (!missed && (isMinimized() || !isActiveWindow())) QApplication::alert(this);
}

QString Timebox::AlarmWavePath() const {
    return QFile::decodeName(QByteArray::fromStdString((services_.appDirectory / "alarm.wav").string()));
}
