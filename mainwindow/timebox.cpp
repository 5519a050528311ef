// The main window: its parts composed, start-up and shutdown, and the wiring
// of every event to the plain logic. Each event reads the host's clock once
// (services_.clock) and hands the reading to the logic; the view it answers
// goes to the parts.
#include "timebox.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <malloc.h>
#include <cstdio>
#include <QRandomGenerator>
#include <array>

#include "banner.h"
#include "biasstripview.h"
#include "cityfinder.h"
#include "menucommands.h"
#include "menus.h"
#include "pinnedrow.h"
#include "ringannouncer.h"
#include "storedsettings.h"
#include "toolkit/bitmaps.h"
#include "toolkit/citydata.h"
#include "toolkit/searchfold.h"
#include "toolkit/clock.h"
#include "toolkit/controls.h"
#include "toolkit/filewriter.h"
#include "toolkit/notifications.h"
#include "toolkit/panelicon.h"
#include "toolkit/timer.h"
#include "toolkit/twips.h"
#include "wakeuppanel.h"
#include "windowlogic/cityindex.h"
#include "windowlogic/timeboxmodel.h"
#include "windowlook.h"
#include "windowplacement.h"
#include "worldmap.h"

using mainwindow::kWindowHeight;
using mainwindow::kWindowWidth;
using mainwindow::MenuCommand;
using toolkit::TwipsToPixels;
using Focus = windowlogic::TimeboxView::Focus;

namespace {

// The window's design position, twips.
constexpr int kDesignLeft = 420;
constexpr int kDesignTop = 615;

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
    Surface->setFixedSize(TwipsToPixels(kWindowWidth), TwipsToPixels(kWindowHeight));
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
    pinned_ = new mainwindow::PinnedRow(Surface, kWindowHeight);
    placement_ = new mainwindow::WindowPlacement(this);
    commands_ = new mainwindow::MenuCommands(this, services_.launcher, services_.appDirectory,
                                             [this](const QString& text) { ShowMessage(text); });
    menus_ = new mainwindow::Menus(*menuBar());
    announcer_ = std::make_unique<mainwindow::RingAnnouncer>(*this, services_.wavePlayer, services_.notifier,
                                                             services_.appDirectory);
    Timer1 = new toolkit::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->SetInterval(1000);
    Timer1->SetSecondAlignment(true);

    setFixedSize(TwipsToPixels(kWindowWidth), TwipsToPixels(kWindowHeight) + menuBar()->sizeHint().height());
    move(TwipsToPixels(kDesignLeft), TwipsToPixels(kDesignTop));
    Form_Load();
    ConnectEvents();
    // The map holds the keyboard focus at the start, so the arrow keys and
    // initial letters pick places at once (and no key lands in the alarm
    // text hidden behind the map).
    map_->TakeFocus();
}

Timebox::~Timebox() {
    // The index's thread holds the city data; its answer, queued for a window
    // gone, is dropped with it.
    if (indexBuilder_ != nullptr) indexBuilder_->wait();
    // The program ends with its last window again.
    if (StatusIconShown()) QApplication::setQuitOnLastWindowClosed(true);
}

void Timebox::ConnectEvents() {
    // Each event: one reading of the clock, one answer of the logic, shown.
    const auto now = [this] { return services_.clock.Read(); };
    connect(Timer1, &toolkit::Timer::Timeout, this, &Timebox::Tick);
    connect(menus_, &mainwindow::Menus::Chosen, this, &Timebox::Choose);
    // Whether a panel takes status icons is asked when Options opens, never
    // per tick (each asking may open a connection to the session bus).
    connect(menus_, &mainwindow::Menus::OptionsOpening, this, [this] {
        if (toolkit::StatusIcon* icon = MadeStatusIcon()) panelAvailable_ = icon->PanelAvailable();
        menus_->SetPanelAvailable(panelAvailable_);
        ShowStatusIcon(model_->View());
    });
    connect(banner_, &mainwindow::Banner::PlaceChosen, this, [this, now](int row) { Apply(model_->Pick(row, now())); });
    connect(banner_, &mainwindow::Banner::TimePressed, this, [this](QPoint global) { menus_->PopUpOptions(global); });
    connect(map_, &mainwindow::WorldMap::KeyDown, this,
            [this, now](int keyCode) { Apply(model_->Key(keyCode, now())); });
    connect(map_, &mainwindow::WorldMap::MouseDown, this, [this, now](int x, int y) { Apply(model_->Click(x, y, now())); });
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

void Timebox::Choose(MenuCommand command) {
    const timecalc::HostReading now = services_.clock.Read();
    switch (command) {
        case MenuCommand::DateTimeSettings: commands_->OpenDateTimeSettings(); return;
        case MenuCommand::Wakeup: Apply(model_->ToggleWakeup(now)); return;
        case MenuCommand::Exit: Exit(); return;
        case MenuCommand::SystemFormat: Apply(model_->ChooseFormat(0, now)); return;
        case MenuCommand::TwelveHourFormat: Apply(model_->ChooseFormat(1, now)); return;
        case MenuCommand::TwentyFourHourFormat: Apply(model_->ChooseFormat(2, now)); return;
        case MenuCommand::Markers: Apply(model_->ToggleMarkers(now)); return;
        case MenuCommand::AddCity: OpenFinder(); return;
        case MenuCommand::RemoveCity: Apply(model_->RemoveCity(now)); return;
        case MenuCommand::Pin: Apply(model_->TogglePin(now)); return;
        case MenuCommand::DayNight: Apply(model_->ToggleDayNight(now)); return;
        case MenuCommand::PanelIcon: Apply(model_->TogglePanelIcon(now)); return;
        case MenuCommand::NextShared: Apply(model_->SharedWorkingHour(true, now)); return;
        case MenuCommand::PreviousShared: Apply(model_->SharedWorkingHour(false, now)); return;
        case MenuCommand::CopyTimes: Apply(model_->CopyTimes(now)); return;
        case MenuCommand::SaveCalendar: {
            // The event's UID: random bytes of the system's generator.
            std::array<std::uint8_t, 16> bytes{};
            std::array<quint32, 4> words{};
            QRandomGenerator::system()->fillRange(words.data(), words.size());
            for (std::size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (i % 4)));
            Apply(model_->SaveCalendarEvent(bytes, now));
            return;
        }
        case MenuCommand::HelpTopics: commands_->OpenHelp(); return;
        case MenuCommand::About: commands_->ShowAbout(); return;
    }
}

Timebox::Shown Timebox::LastShown() const {
    return {model_->ShownReading(), model_->ShownPlace(), banner_->GlobeFrame(), model_->WakeupAt()};
}

// ---------------------------------------------------------------- the find box

void Timebox::OpenFinder() {
    if (finder_ == nullptr) {
        finder_ = new mainwindow::CityFinder(Surface, map_->TopLeft());
        const auto now = [this] { return services_.clock.Read(); };
        connect(finder_, &mainwindow::CityFinder::TextEdited, this, &Timebox::FindCities);
        connect(finder_, &mainwindow::CityFinder::Chosen, this,
                [this, now](int row) { Apply(model_->ChooseCity(row, toolkit::FoldForSearch, now())); });
        connect(finder_, &mainwindow::CityFinder::Closed, this, [this, now] { Apply(model_->CloseFinder(now())); });
    }
    Apply(model_->OpenFinder(services_.clock.Read()));
    if (cityIndex_ != nullptr) FindCities(finder_->Text());
    BuildCityIndex();
}

void Timebox::BuildCityIndex() {
    if (indexBuilder_ != nullptr) return;
    toolkit::CityData* data = services_.cityData;
    // Reading the cities and indexing them take a fifth of a second or so:
    // on a thread of their own, which hands the finished index over to the
    // window's thread through a queued call and touches it no more.
    indexBuilder_ = QThread::create([this, data] {
        std::shared_ptr<const windowlogic::CityIndex> index;
        if (data != nullptr) {
            if (std::optional<std::vector<toolkit::City>> cities = data->Cities(); cities && !cities->empty())
                index = std::make_shared<const windowlogic::CityIndex>(*cities, toolkit::FoldForSearch);
        }
        // The cities read are freed; their pages go back to the system.
        malloc_trim(0);
        QMetaObject::invokeMethod(this, [this, index] { CityIndexReady(index); }, Qt::QueuedConnection);
    });
    indexBuilder_->setObjectName(QStringLiteral("CityIndexBuilder"));
    indexBuilder_->setParent(this);  // released with the window, once waited for
    indexBuilder_->start(QThread::LowPriority);
}

void Timebox::CityIndexReady(std::shared_ptr<const windowlogic::CityIndex> index) {
    cityIndex_ = std::move(index);
    const timecalc::HostReading now = services_.clock.Read();
    if (cityIndex_ == nullptr) {
        Apply(model_->CityDataMissing(now));
        return;
    }
    FindCities(finder_->Text());
}

void Timebox::FindCities(const QString& typed) {
    if (cityIndex_ == nullptr) return;
    Apply(model_->FoundCities(cityIndex_->Find(typed.toStdString()), services_.clock.Read()));
}

// ---------------------------------------------------------------- window events

void Timebox::Form_Load() {
    std::vector<std::string> listTexts;
    for (const windowlogic::Place& place : services_.places) listTexts.push_back(place.listText);
    banner_->SetPlaces(listTexts);
    model_ = std::make_unique<windowlogic::TimeboxModel>(services_.places, services_.zones, services_.workWeek,
                                                         services_.clock, services_.words, services_.shortTimePattern,
                                                         map_->DrawingWidth());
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
        // The next tick writes it again, and the window's caption with it.
        if (model_ != nullptr) {
            model_->ShowAllAtNextTick();
            Timer1->SetMinutesOnly(model_->View().window.stillTillMinute);
        }
    } else {
        setWindowTitle(kTitle);
        update();
    }
}

void Timebox::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    Timer1->SetEnabled(false);
    SaveSettings();
}

void Timebox::Exit() {
    // With the icon shown the program does not end with its last window.
    const bool iconShown = StatusIconShown();
    exiting_ = true;
    close();
    if (iconShown) QCoreApplication::quit();
}

void Timebox::SaveAtEnd() { Form_Unload(); }

void Timebox::ShowAndRaise() {
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void Timebox::SaveSettings() {
    mainwindow::SaveSettings(services_.settings, model_->ToSave(),
                             isMinimized() ? std::nullopt
                                           : std::optional(std::pair(toolkit::PixelsToTwips(x()),
                                                                     toolkit::PixelsToTwips(y()))));
}

void Timebox::closeEvent(QCloseEvent* event) {
    // While the status icon shows, closing only hides the window; the
    // program, its alarm and its notices go on.
    if (!exiting_ && StatusIconShown()) {
        hide();
        event->ignore();
        return;
    }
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

void Timebox::ShowMessage(const QString& text, Focus afterClosing) {
    if (services_.messageBox) {
        services_.messageBox(text, kTitle);
        MoveFocus(afterClosing);
        return;
    }
    // Window-modal and without a loop of its own: the clock goes on ticking
    // while it is open, and what follows it runs when it is closed.
    auto* box = new QMessageBox(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QDialog::finished, this, [this, afterClosing] { MoveFocus(afterClosing); });
    box->open();
}

void Timebox::Tick() { Apply(model_->Tick(services_.clock.Read())); }

// ---------------------------------------------------------------- showing a view

void Timebox::Apply(const windowlogic::TimeboxView& view) {
    if (view.unchanged) return;
    Timer1->SetMinutesOnly(view.window.stillTillMinute);
    // The list follows the places: a city added or removed, or read at start.
    if (view.banner.placesRevision != placesShown_) {
        placesShown_ = view.banner.placesRevision;
        std::vector<std::string> listTexts;
        for (const windowlogic::Place& place : model_->Places()) listTexts.push_back(place.listText);
        banner_->SetPlaces(listTexts);
    }
    for (const std::string& line : view.effects.warnings) std::fprintf(stderr, "%s\n", line.c_str());
    const bool timeRewritten = banner_->Show(view.banner);
    map_->Show(view.map);
    strip_->Show(view.strip);
    // One row taller while a place is pinned; the top edge stays.
    const int height = TwipsToPixels(kWindowHeight + (view.window.rowsBelowMap - 1) * mainwindow::kPinnedRowHeight);
    if (height != Surface->height()) {
        Surface->setFixedSize(Surface->width(), height);
        setFixedSize(width(), height + menuBar()->sizeHint().height());
    }
    pinned_->Show(view.pinned);
    menus_->Show(view.menus);
    // The minimised window's caption is the place's present time, written
    // with TimeLabel (emptied on minimising), or when the present time
    // changes while another moment is shown.
    if (isMinimized()) {
        const QString caption = QString::fromStdString(view.window.minimisedCaption);
        if (timeRewritten || caption != minimisedCaption_) {
            setWindowTitle(caption);
            minimisedCaption_ = caption;
        }
    }
    if (view.panel.inFront && panel_ == nullptr) BuildWakeupPanel();
    if (panel_ != nullptr) panel_->Show(view.panel);
    if (finder_ != nullptr) finder_->Show(view.finder);
    ShowStatusIcon(view);
    // A ring shows a window hidden behind the icon, then asks for attention.
    if (view.effects.askAttention && isHidden() && StatusIconShown()) show();
    announcer_->Announce(view.effects);
    if (view.effects.picked) banner_->CloseList();
    MoveFocus(view.effects.focus);
    if (view.effects.copyText) QGuiApplication::clipboard()->setText(QString::fromStdString(*view.effects.copyText));
    if (view.effects.saveCalendar) OfferCalendarFile(*view.effects.saveCalendar);
    if (view.effects.message)
        ShowMessage(QString::fromStdString(view.effects.message->text), view.effects.message->afterClosing);
}

void Timebox::OfferCalendarFile(const windowlogic::TimeboxView::Effects::CalendarFile& file) {
    auto* dialog = new QFileDialog(this, QCoreApplication::translate("Timebox", "Save as Calendar Event"),
                                   QDir::home().filePath(QString::fromStdString(file.fileName)),
                                   QCoreApplication::translate("Timebox", "Calendar events (*.ics)"));
    dialog->setObjectName(QStringLiteral("SaveCalendarDialog"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("ics"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, contents = file.contents](const QString& path) { WriteCalendarFile(path, contents); });
    // Window-modal and without a loop of its own, as the message boxes.
    dialog->open();
}

void Timebox::WriteCalendarFile(const QString& path, const std::string& contents) {
    const std::optional<QString> failure =
        services_.fileWriter.WriteWhole(path, QByteArrayView(contents.data(), static_cast<qsizetype>(contents.size())));
    if (failure) Apply(model_->CalendarNotSaved(failure->toStdString(), services_.clock.Read()));
}

toolkit::StatusIcon* Timebox::MadeStatusIcon() {
    if (statusIcon_ != nullptr || !services_.makeStatusIcon) return statusIcon_.get();
    const auto now = [this] { return services_.clock.Read(); };
    // The icon's menu: its lines, then these.
    auto* next = new QAction(QCoreApplication::translate("Menus", "Next Shared Working Hour"), this);
    next->setObjectName(QStringLiteral("panelNextShared"));
    connect(next, &QAction::triggered, this, [this, now] {
        ShowAndRaise();
        Apply(model_->SharedWorkingHour(true, now()));
    });
    auto* copy = new QAction(QCoreApplication::translate("Menus", "Copy the Times"), this);
    copy->setObjectName(QStringLiteral("panelCopyTimes"));
    connect(copy, &QAction::triggered, this, [this, now] { Apply(model_->CopyTimes(now())); });
    auto* exit = new QAction(QCoreApplication::translate("Menus", "&Exit"), this);
    exit->setObjectName(QStringLiteral("panelExit"));
    connect(exit, &QAction::triggered, this, &Timebox::Exit);
    statusIcon_ = services_.makeStatusIcon(windowIcon(), {next, copy, exit});
    statusIcon_->SetActivatedHandler([this] { StatusIconClicked(); });
    // The panel gone, a hidden window could not be reached again: shown.
    statusIcon_->SetPanelGoneHandler([this] {
        panelAvailable_ = false;
        if (isHidden()) ShowAndRaise();
        ShowStatusIcon(model_->View());
    });
    return statusIcon_.get();
}

void Timebox::ShowStatusIcon(const windowlogic::TimeboxView& view) {
    // Wanted at start: whether a panel takes it is asked then, once.
    if (view.menus.panelIcon && statusIcon_ == nullptr && MadeStatusIcon() != nullptr)
        panelAvailable_ = statusIcon_->PanelAvailable();
    if (statusIcon_ == nullptr) return;
    const bool shown = view.menus.panelIcon && panelAvailable_;
    if (shown) {
        QStringList lines;
        for (const std::string& line : view.panelLines) lines.push_back(QString::fromStdString(line));
        statusIcon_->SetLines(lines);
    }
    if (shown != statusIcon_->Shown()) {
        statusIcon_->SetShown(shown);
        QApplication::setQuitOnLastWindowClosed(!shown);
        // The icon gone, a hidden window comes back.
        if (!shown && isHidden() && !exiting_) ShowAndRaise();
    }
}

bool Timebox::StatusIconShown() const { return statusIcon_ != nullptr && statusIcon_->Shown(); }

void Timebox::StatusIconClicked() {
    if (isVisible() && !isMinimized()) {
        hide();
        return;
    }
    ShowAndRaise();
}

void Timebox::MoveFocus(Focus focus) {
    switch (focus) {
        case Focus::Unchanged: return;
        case Focus::Map: map_->TakeFocus(); return;
        case Focus::CityField:
            if (finder_ != nullptr) finder_->FocusField();
            return;
        case Focus::AlarmTime:
            BuildWakeupPanel();
            panel_->FocusAlarmTime();
            return;
    }
}

void Timebox::BuildWakeupPanel() {
    if (panel_ != nullptr) return;
    panel_ = new mainwindow::WakeupPanel(Surface);
    map_->PlaceBehind(*panel_);
    const auto now = [this] { return services_.clock.Read(); };
    connect(panel_, &mainwindow::WakeupPanel::AlarmTextEdited, this,
            [this, now](const QString& text) { Apply(model_->EditAlarmText(text.toStdString(), now())); });
    connect(panel_, &mainwindow::WakeupPanel::ScrollChanged, this,
            [this, now](int minutes) { Apply(model_->ScrollAlarm(minutes, now())); });
    connect(panel_, &mainwindow::WakeupPanel::CancelClicked, this, [this, now] { Apply(model_->Cancel(now())); });
    connect(panel_, &mainwindow::WakeupPanel::SnoozeClicked, this, [this, now] { Apply(model_->Snooze(now())); });
    connect(panel_, &mainwindow::WakeupPanel::SetClicked, this, [this, now] { Apply(model_->SetAlarm(now())); });
    connect(panel_, &mainwindow::WakeupPanel::SoundTestClicked, this, [this] { announcer_->PlaySoundTest(); });
    panel_->Show(model_->View().panel);
}
