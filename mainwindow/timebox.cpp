// The main window: its parts composed, start-up and shutdown, and the wiring
// of every event to the plain logic. Each event reads the host's clock once
// (services_.clock) and hands the reading to the logic; the view it answers
// goes to the parts.
#include "timebox.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <exception>

#include "banner.h"
#include "biasstripview.h"
#include "menucommands.h"
#include "pinnedrow.h"
#include "ringannouncer.h"
#include "storedsettings.h"
#include "toolkit/bitmaps.h"
#include "toolkit/clock.h"
#include "toolkit/controls.h"
#include "toolkit/notifications.h"
#include "toolkit/settingsstore.h"
#include "toolkit/timer.h"
#include "toolkit/twips.h"
#include "wakeuppanel.h"
#include "windowlogic/timeboxmodel.h"
#include "windowlook.h"
#include "windowplacement.h"
#include "worldmap.h"

using toolkit::TwipsToPixels;

namespace {

// Window geometry, twips.
constexpr int kDesignLeft = 420;
constexpr int kDesignTop = 615;
constexpr int kClientWidth = 9060;
constexpr int kClientHeight = 6090;

}  // namespace

Timebox::Timebox(TimeboxServices services, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)) {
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
    pinned_ = new mainwindow::PinnedRow(Surface, kClientHeight);
    placement_ = new mainwindow::WindowPlacement(this);
    commands_ = new mainwindow::MenuCommands(this, services_.launcher, services_.appDirectory,
                                             [this](const QString& text) { ShowMessage(text); });
    menus_ = mainwindow::BuildMenus(*menuBar());
    announcer_ = std::make_unique<mainwindow::RingAnnouncer>(*this, services_.wavePlayer, services_.notifier,
                                                             services_.appDirectory);
    Timer1 = new toolkit::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->SetInterval(1000);
    Timer1->SetSecondAlignment(true);

    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight) + menuBar()->sizeHint().height());
    move(TwipsToPixels(kDesignLeft), TwipsToPixels(kDesignTop));
    Form_Load();
    ConnectEvents();
    // The map holds the keyboard focus at the start, so the arrow keys and
    // initial letters pick places at once (and no key lands in the alarm
    // text hidden behind the map).
    map_->TakeFocus();
}

Timebox::~Timebox() = default;

void Timebox::ConnectEvents() {
    // Each event: one reading of the clock, one answer of the logic, shown.
    const auto now = [this] { return services_.clock.Read(); };
    connect(Timer1, &toolkit::Timer::Timeout, this, &Timebox::Tick);

    toolkit::ConnectMenuClick(menus_.mLocal, [this] { commands_->OpenDateTimeSettings(); });
    toolkit::ConnectMenuClick(menus_.mWakeup, [this, now] { Apply(model_->ToggleWakeup(now())); });
    toolkit::ConnectMenuClick(menus_.mExit, [this] { close(); });
    for (int index = 0; index < 3; ++index)
        toolkit::ConnectMenuClick(menus_.mFormat[static_cast<std::size_t>(index)],
                                  [this, now, index] { Apply(model_->ChooseFormat(index, now())); });
    toolkit::ConnectMenuClick(menus_.mMarkers, [this, now] { Apply(model_->ToggleMarkers(now())); });
    toolkit::ConnectMenuClick(menus_.mDayNight, [this, now] { Apply(model_->ToggleDayNight(now())); });
    toolkit::ConnectMenuClick(menus_.mPin, [this, now] { Apply(model_->TogglePin(now())); });
    toolkit::ConnectMenuClick(menus_.mNextShared, [this, now] { Apply(model_->SharedWorkingHour(true, now())); });
    toolkit::ConnectMenuClick(menus_.mPreviousShared, [this, now] { Apply(model_->SharedWorkingHour(false, now())); });
    toolkit::ConnectMenuClick(menus_.mHelpTopics, [this] { commands_->OpenHelp(); });
    toolkit::ConnectMenuClick(menus_.mAbout, [this] { commands_->ShowAbout(); });

    connect(banner_, &mainwindow::Banner::PlaceChosen, this, [this, now](int row) {
        Apply(model_->Pick(row, now()));
        if (row < 0) return;
        banner_->CloseList();
        // Whenever the map is in front, the keys go to it.
        if (!model_->WakeupInFront()) map_->TakeFocus();
    });
    connect(banner_, &mainwindow::Banner::ListToggleAsked, this, [this] { banner_->ToggleList(!model_->WakeupInFront()); });
    connect(banner_, &mainwindow::Banner::ArrowPressed, this, [this] { banner_->PressArrow(!model_->WakeupInFront()); });
    connect(banner_, &mainwindow::Banner::TimePressed, this, [this](QPoint global) { menus_.mOptions->popup(global); });
    connect(map_, &mainwindow::WorldMap::KeyDown, this, [this, now](int keyCode) {
        const int before = model_->View().banner.row;
        ApplyPick(model_->Key(keyCode, now()), before);
    });
    connect(map_, &mainwindow::WorldMap::MouseDown, this, [this, now](int x, int y) {
        const int before = model_->View().banner.row;
        ApplyPick(model_->Click(x, y, now()), before);
    });
    // The wheel over the map moves the shown moment: towards the user later.
    connect(map_, &mainwindow::WorldMap::Wheel, this, [this, now](int notches) { Apply(model_->Wheel(notches, now())); });
    map_->SetTooltipSource([this, now](int x, int y) { return QString::fromStdString(model_->TooltipAt(x, y, now())); });

    // The notice's Snooze and Cancel do what the panel's buttons do.
    services_.notifier.SetActionHandler([window = QPointer<Timebox>(this), now](const QString& key) {
        if (window.isNull()) return;
        if (key == QLatin1String("snooze")) window->Apply(window->model_->Snooze(now()));
        if (key == QLatin1String("cancel")) window->Apply(window->model_->Cancel(now()));
    });
}

Timebox::Shown Timebox::LastShown() const {
    return {model_->ShownReading(), model_->ShownPlace(), banner_->GlobeFrame(), model_->WakeupAt()};
}

// ---------------------------------------------------------------- window events

void Timebox::Form_Load() {
    // The places; a file that cannot be read leaves the list as far as it got.
    std::vector<std::string> places;
    try {
        places = locations::ReadLocationFile(services_.appDirectory / "maindata.dat", ZoneTable);
    } catch (const std::exception&) {
    }
    banner_->SetPlaces(places);
    model_ = std::make_unique<windowlogic::TimeboxModel>(ZoneTable, std::move(places), services_.zones,
                                                         services_.workWeek, services_.clock, services_.words,
                                                         services_.shortTimePattern, map_->DrawingWidth());
    Apply(model_->Start(mainwindow::ReadStoredSettings(services_.settings), services_.clock.Read()));
    // Placed with its height then: one row taller while a place is pinned.
    placement_->PlaceAtStart(mainwindow::StoredText(services_.settings, "Left"),
                             mainwindow::StoredText(services_.settings, "Top"));
    // The map is centred only where it is much narrower than the window.
    map_->CentreIfNarrow(Surface->size());
    Timer1->SetEnabled(true);
}

void Timebox::Form_Resize() {
    if (isMinimized()) {
        banner_->ClearTime();
    } else {
        setWindowTitle(kTitle);
        update();
    }
}

void Timebox::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    Timer1->SetEnabled(false);
    mainwindow::SaveSettings(services_.settings, model_->ToSave(),
                             isMinimized() ? std::nullopt
                                           : std::optional(std::pair(toolkit::PixelsToTwips(x()),
                                                                     toolkit::PixelsToTwips(y()))));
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

void Timebox::Tick() { Apply(model_->Tick(services_.clock.Read())); }

// ---------------------------------------------------------------- showing a view

void Timebox::Apply(const windowlogic::TimeboxView& view) {
    const bool timeChanged = banner_->Show(view.banner);
    map_->Show(view.map);
    strip_->Show(view.strip);
    // One row taller while a place is pinned; the top edge stays.
    const int height = TwipsToPixels(kClientHeight + (view.pinned.empty() ? 0 : mainwindow::kPinnedRowHeight));
    if (height != Surface->height()) {
        Surface->setFixedSize(Surface->width(), height);
        setFixedSize(width(), height + menuBar()->sizeHint().height());
    }
    pinned_->Show(view.pinned);
    menus_.Show(view.menus, view.panel.inFront);
    // The minimised window's caption is the place's present time, set when
    // the time label changes; while another moment shows, from the present.
    if (isMinimized()) {
        const QString present = QString::fromStdString(view.presentTime);
        if (view.banner.moment.empty() ? timeChanged : present != windowTitle()) setWindowTitle(present);
    }

    // The wakeup panel in front of the map, or the map in front.
    const bool panelShown = panel_ != nullptr && !panel_->isHidden();
    if (view.panel.inFront && !panelShown) {
        WakeupPanel().show();
        panel_->raise();
        panel_->FocusAlarmTime();
    } else if (!view.panel.inFront && panelShown) {
        panel_->hide();
        map_->Raise();
        map_->TakeFocus();
    }
    if (panel_ != nullptr) panel_->Show(view.panel);
    announcer_->Announce(view.effects);
    if (view.effects.invalidAlarmTime) {
        ShowMessage(QCoreApplication::translate("Timebox", "Invalid Alarm Time Specified"));
        WakeupPanel().FocusAlarmTime();
    }
    if (view.effects.tooManyPinned)
        ShowMessage(QCoreApplication::translate("Timebox", "At most 8 places can be pinned."));
    if (view.effects.noSharedHour) {
        ShowMessage(
            QCoreApplication::translate("Timebox", "No shared working hour in the next 14 days: %1 shares the fewest.")
                .arg(QString::fromStdString(*view.effects.noSharedHour)));
    }
}

void Timebox::ApplyPick(const windowlogic::TimeboxView& view, int rowBefore) {
    Apply(view);
    if (view.banner.row == rowBefore) return;
    banner_->CloseList();
    if (!model_->WakeupInFront()) map_->TakeFocus();
}

mainwindow::WakeupPanel& Timebox::WakeupPanel() {
    if (panel_ != nullptr) return *panel_;
    panel_ = new mainwindow::WakeupPanel(Surface);
    map_->PlaceBehind(*panel_);
    const auto now = [this] { return services_.clock.Read(); };
    connect(panel_, &mainwindow::WakeupPanel::AlarmTextEdited, this,
            [this](const QString& text) { model_->EditAlarmText(text.toStdString()); });
    connect(panel_, &mainwindow::WakeupPanel::ScrollChanged, this, [this](int minutes) { Apply(model_->ScrollAlarm(minutes)); });
    connect(panel_, &mainwindow::WakeupPanel::CancelClicked, this, [this, now] { Apply(model_->Cancel(now())); });
    connect(panel_, &mainwindow::WakeupPanel::SnoozeClicked, this, [this, now] { Apply(model_->Snooze(now())); });
    connect(panel_, &mainwindow::WakeupPanel::SetClicked, this, [this, now] { Apply(model_->SetAlarm(now())); });
    connect(panel_, &mainwindow::WakeupPanel::SoundTestClicked, this, [this] { announcer_->PlaySoundTest(); });
    panel_->Show(model_->View().panel);
    return *panel_;
}
