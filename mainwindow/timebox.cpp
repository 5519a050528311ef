// The main window's layout, start-up, shutdown, caption switching and the
// one-second tick with the format choice and the globe.
#include "timebox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextOption>
#include <algorithm>
#include <QTimer>
#include <cmath>
#include <exception>

#include "clocktick.h"
#include "timecalc/clock.h"
#include "timecalc/format.h"
#include "toolkit/bitmaps.h"
#include "toolkit/controls.h"
#include "toolkit/keptsurface.h"
#include "toolkit/settingsstore.h"
#include "toolkit/timer.h"
#include "toolkit/twips.h"
#include "windowsettings.h"

using toolkit::SetTwipsGeometry;
using toolkit::TwipsToPixels;

namespace {

// Window geometry, twips.
constexpr int kDesignLeft = 420;
constexpr int kDesignTop = 615;
constexpr int kClientWidth = 9060;
constexpr int kClientHeight = 6090;
// The globe on the window's own surface.
constexpr int kGlobeLeft = 20;
constexpr int kGlobeTop = 20;
constexpr int kGlobeWidth = 820;
constexpr int kGlobeHeight = 640;

const QColor kNavy(0, 0, 128);
const QColor kSilver(192, 192, 192);

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

// The pointing hand for a screen's device pixel ratio, 32 x 32 design pixels
// shown at the screen's size (the twice-size hand scaled by the nearest pixel
// where the ratio is not 2). Its hot spot, the finger tip, is (12, 1) in
// design pixels; Qt takes it in the picture's own pixels, (24, 2) at 2x.
QCursor PointingHand(qreal devicePixelRatio) {
    QPixmap hand = toolkit::LoadPicture(QStringLiteral(":/icons/hand.png"), devicePixelRatio);
    if (hand.isNull()) return QCursor(Qt::PointingHandCursor);
    const qreal ratio = std::max(1.0, devicePixelRatio);
    if (hand.devicePixelRatio() != ratio) {
        hand = hand.scaled((QSizeF(32, 32) * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        hand.setDevicePixelRatio(ratio);
    }
    return QCursor(hand, qRound(12 * ratio), qRound(1 * ratio));
}

std::optional<std::string> ReadSetting(toolkit::SettingsStore* store, const QString& key) {
    if (store == nullptr) return std::nullopt;
    const std::optional<QString> text =
        store->GetSetting(Timebox::kSettingsApplication, Timebox::kSettingsSection, key);
    if (!text) return std::nullopt;
    return text->toStdString();
}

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
    setObjectName(QStringLiteral("timebox"));
    setWindowTitle(kDesignCaption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setWindowIcon(toolkit::LoadIcon({QStringLiteral(":/icons/globe32.png"), QStringLiteral(":/icons/globe16.png")},
                                    devicePixelRatioF()));
    setFont(toolkit::SansFont(8.25, false));
    BuildLayout();
    BuildAccessibleNames();
    BuildMenus();
    ConnectEvents();
    setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight) + menuBar()->sizeHint().height());
    move(TwipsToPixels(kDesignLeft), TwipsToPixels(kDesignTop));
    Form_Load();
    // The map holds the keyboard focus at the start, so the arrow keys and
    // initial letters pick places at once (and no key lands in the alarm
    // text hidden behind the map).
    Picture1->setFocus(Qt::OtherFocusReason);
}

Timebox::~Timebox() = default;

// ---------------------------------------------------------------- layout

void Timebox::BuildLayout() {
    // One cursor for the three controls that take clicks (made once: each
    // making decodes the picture anew).
    const QCursor hand = PointingHand(devicePixelRatioF());

    Surface = new toolkit::PictureBox(this);
    Surface->setObjectName(QStringLiteral("Surface"));
    Surface->setFixedSize(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
    Surface->SetBackColor(palette().color(QPalette::Button));
    Surface->KeepDrawing();
    setCentralWidget(Surface);

    // Children are made from back to front; a later sibling lies in front.
    globeArea_ = new toolkit::Label(Surface);
    SetTwipsGeometry(globeArea_, kGlobeLeft, kGlobeTop, kGlobeWidth, kGlobeHeight);
    globeArea_->setAttribute(Qt::WA_TransparentForMouseEvents);

    Shape1 = new toolkit::HatchedRectangle(Surface);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    SetTwipsGeometry(Shape1, 840, 0, 8205, 675);
    Shape1->SetColors(kNavy, Qt::black, kSilver);
    Shape1->SetHatch(Qt::DiagCrossPattern);

    TimeLabel = new toolkit::Label(Surface);
    TimeLabel->setObjectName(QStringLiteral("TimeLabel"));
    SetTwipsGeometry(TimeLabel, 5880, 100, 3015, 255);
    TimeLabel->setFont(toolkit::SansFont(9.75, true));
    TimeLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetTextColor(TimeLabel, Qt::white);
    TimeLabel->setCursor(hand);
    TimeLabel->SetAutoSize(true);
    TimeLabel->SetCaption(QStringLiteral("12:00 AM"));

    DSTlabel = new toolkit::Label(Surface);
    DSTlabel->setObjectName(QStringLiteral("DSTlabel"));
    SetTwipsGeometry(DSTlabel, 5160, 380, 3735, 375);
    DSTlabel->setFont(toolkit::SansFont(8.25, true));
    DSTlabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetTextColor(DSTlabel, Qt::white);
    DSTlabel->SetCaption(QStringLiteral("Standard Time"));

    Image1 = new toolkit::Image(Surface);
    Image1->setObjectName(QStringLiteral("Image1"));
    SetTwipsGeometry(Image1, 950, 240, 345, 210);
    Image1->SetPicture(toolkit::LoadPicture(QStringLiteral(":/icons/arrow.png"), devicePixelRatioF()));
    Image1->setCursor(hand);

    cboText = new toolkit::Label(Surface);
    cboText->setObjectName(QStringLiteral("cboText"));
    SetTwipsGeometry(cboText, 1320, 210, 3975, 375);
    cboText->setFont(toolkit::SansFont(9.75, true));
    cboText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(cboText, Qt::white);
    cboText->SetCaption(QStringLiteral("Label1"));

    Combo1 = new toolkit::ListBox(Surface);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    SetTwipsGeometry(Combo1, 1320, 570, 3975, 2460);
    Combo1->setFont(toolkit::SansFont(9.75, false));
    // A drop-down that the mouse works: the keys act on the map, and a list
    // holding the focus would hand it on to a hidden control when it closes.
    Combo1->setFocusPolicy(Qt::NoFocus);
    Combo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette palette = Combo1->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, kNavy);
        Combo1->setPalette(palette);
    }
    Combo1->hide();

    // The wakeup panel (Frame1) is built behind the map when first needed
    // (WakeupPanel).

    Picture1 = new toolkit::PictureBox(Surface);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(0, TwipsToPixels(720));
    Picture1->SetBorder(true);
    // The map picture for the screen's device pixel ratio; markers, the nearest
    // marker and clicks stay in the 600 x 329 pixels of the design map.
    Picture1->SetPicture(toolkit::LoadPicture(QStringLiteral(":/map.bmp"), devicePixelRatioF()));
    Picture1->SizeToPicture();
    Picture1->SetBackColor(kNavy);
    Picture1->SetForeColor(Qt::white);
    Picture1->setFont(toolkit::SansFont(9.75, true));
    Picture1->KeepDrawing();
    Picture1->setCursor(hand);
    Picture1->setFocusPolicy(Qt::ClickFocus);

    StatusBar = new toolkit::PictureBox(Surface);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    SetTwipsGeometry(StatusBar, 0, 5730, 9060, 360);
    StatusBar->SetBackColor(kNavy);
    StatusBar->SetForeColor(Qt::white);
    StatusBar->setFont(toolkit::SansFont(8.25, true));
    StatusBar->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (toolkit::Label*& segment : stripSegments_) {
        segment = new toolkit::Label(StatusBar);
        segment->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    Timer1 = new toolkit::Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->SetInterval(1000);
    Timer1->SetSecondAlignment(true);
}

QGroupBox* Timebox::WakeupPanel() {
    if (Frame1 != nullptr) return Frame1;
    Frame1 = new QGroupBox(Surface);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    SetTwipsGeometry(Frame1, 0, 630, 9045, 5055);
    Frame1->setAutoFillBackground(true);
    Frame1->hide();
    Frame1->stackUnder(Picture1);  // behind the map
    Frame1->setAccessibleName(QStringLiteral("Wakeup call"));

    Label1 = new toolkit::Label(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Room for the place's longest name over two lines: as wide as the
    // space left of AlarmTime and down to Label2.
    SetTwipsGeometry(Label1, 1365, 1260, 5040, 900);
    Label1->setFont(toolkit::SansFont(12, true));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->SetCaption(QStringLiteral("Wakeup Call will occur at:"));

    Image2 = new toolkit::Image(Frame1);
    Image2->setObjectName(QStringLiteral("Image2"));
    SetTwipsGeometry(Image2, 420, 1155, 480, 480);
    Image2->SetPicture(toolkit::LoadPicture(QStringLiteral(":/icons/alarm32.png"), devicePixelRatioF()));
    Image2->setAccessibleName(QStringLiteral("Alarm clock"));

    AlarmTime = new QTextEdit(Frame1);
    AlarmTime->setObjectName(QStringLiteral("AlarmTime"));
    SetTwipsGeometry(AlarmTime, 6510, 1260, 2010, 540);
    AlarmTime->setFont(toolkit::SansFont(13.5, true));
    AlarmTime->setAcceptRichText(false);
    AlarmTime->setTabChangesFocus(true);
    AlarmTime->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AlarmTime->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AlarmTime->document()->setDocumentMargin(2);
    {
        QTextOption centred = AlarmTime->document()->defaultTextOption();
        centred.setAlignment(Qt::AlignHCenter);
        AlarmTime->document()->setDefaultTextOption(centred);
        QPalette palette = AlarmTime->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
        AlarmTime->setPalette(palette);
    }
    AlarmTime->setAccessibleName(QStringLiteral("Wakeup time"));
    // The initial text in the chosen alarm format.
    AlarmTime->setPlainText(AlarmFormat.empty() ? QString::fromLatin1(kInitialAlarmText)
                                                : InAlarmFormat(QString::fromLatin1(kInitialAlarmText), AlarmFormat));

    HScroll1 = new QScrollBar(Qt::Horizontal, Frame1);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    SetTwipsGeometry(HScroll1, 6510, 1890, 2010, 225);
    HScroll1->setRange(0, 1439);
    HScroll1->setPageStep(30);
    HScroll1->setSingleStep(1);
    HScroll1->setValue(360);
    HScroll1->setTracking(false);  // Change when the thumb is let go, not while dragging
    HScroll1->setFocusPolicy(Qt::StrongFocus);  // the arrow keys step it
    HScroll1->setAccessibleName(QStringLiteral("Wakeup time in minutes after midnight"));

    Label2 = new toolkit::Label(Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    SetTwipsGeometry(Label2, 1365, 2205, 5055, 330);
    Label2->setFont(toolkit::SansFont(9.75, false));
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->SetCaption(QStringLiteral("Time Remaining Until Wakeup Call: (hh:mm:ss)"));

    AlarmRemaining = new toolkit::Label(Frame1);
    AlarmRemaining->setObjectName(QStringLiteral("AlarmRemaining"));
    SetTwipsGeometry(AlarmRemaining, 6510, 2205, 2010, 330);
    AlarmRemaining->setFont(toolkit::SansFont(9.75, false));
    AlarmRemaining->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    AlarmRemaining->SetBorder(true);
    SetTextColor(AlarmRemaining, Qt::black);
    AlarmRemaining->SetCaption(QStringLiteral("00:00:00"));
    AlarmRemaining->SetAccessibleCaption(QStringLiteral("Time remaining until the wakeup call"));

    const auto button = [this](QPushButton*& target, const char* name, int left, int width, const char* caption) {
        target = new QPushButton(QString::fromLatin1(caption), Frame1);
        target->setObjectName(QString::fromLatin1(name));
        SetTwipsGeometry(target, left, 3045, width, 435);
        target->setAutoDefault(false);
    };
    button(Command3, "Command3", 3780, 1170, "Set");
    button(Command4, "Command4", 5040, 1275, "Sound Test");
    button(Command2, "Command2", 6405, 1065, "Snooze");
    button(Command1, "Command1", 7560, 1065, "Cancel");
    // Tab and Shift+Tab go round the panel's controls left to right.
    QWidget::setTabOrder(AlarmTime, HScroll1);
    QWidget::setTabOrder(HScroll1, Command3);
    QWidget::setTabOrder(Command3, Command4);
    QWidget::setTabOrder(Command4, Command2);
    QWidget::setTabOrder(Command2, Command1);

    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    ShowEnabledButtons();
    return Frame1;
}

void Timebox::BuildAccessibleNames() {
    // Labels whose caption changes get a fixed name; the caption is read as
    // their description.
    cboText->SetAccessibleCaption(QStringLiteral("Place"));
    TimeLabel->SetAccessibleCaption(QStringLiteral("Place time"));
    DSTlabel->SetAccessibleCaption(QStringLiteral("Daylight saving"));
    const std::array<const char*, 3> segmentNames{"Std. GMT Bias", "Current GMT Bias", "Local Time Bias"};
    for (std::size_t segment = 0; segment < stripSegments_.size(); ++segment)
        stripSegments_[segment]->setAccessibleName(QString::fromLatin1(segmentNames[segment]));
    globeArea_->setAccessibleName(QStringLiteral("Globe facing the noon meridian"));
    Image1->setAccessibleName(QStringLiteral("Open the list of places"));
    Combo1->setAccessibleName(QStringLiteral("Places"));
    Picture1->setAccessibleName(QStringLiteral("World time-zone map"));
    StatusBar->setAccessibleName(QStringLiteral("Offsets of the place"));
}

void Timebox::BuildMenus() {
    const auto menu = [this](const char* name, const char* caption) {
        QMenu* made = menuBar()->addMenu(QString::fromLatin1(caption));
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    const auto item = [](QMenu* owner, const char* name, const char* caption, bool checkable) {
        QAction* made = owner->addAction(QString::fromLatin1(caption));
        made->setObjectName(QString::fromLatin1(name));
        made->setCheckable(checkable);
        return made;
    };
    mFile = menu("mFile", "&File");
    mLocal = item(mFile, "mLocal", "System Date && Time Settings", false);
    mWakeup = item(mFile, "mWakeup", "Wakeup Call", true);
    mExit = item(mFile, "mExit", "&Exit", false);

    mOptions = menu("mOptions", "&Options");
    mFormat[0] = item(mOptions, "mFormat", "System Format (Regional Settings)", true);
    mFormat[1] = item(mOptions, "mFormat", "12 Hour Format (AM or PM)", true);
    mFormat[2] = item(mOptions, "mFormat", "24 Hour Format", true);
    for (int index = 0; index < 3; ++index) mFormat[static_cast<std::size_t>(index)]->setProperty("index", index);
    mDummy1 = mOptions->addSeparator();
    mDummy1->setObjectName(QStringLiteral("mDummy1"));
    mMarkers = item(mOptions, "mMarkers", "World Location Markers", true);
    mDummy2 = mOptions->addSeparator();
    mDummy2->setObjectName(QStringLiteral("mDummy2"));
    mDayNight = item(mOptions, "mDayNight", "&Day and Night", true);

    mHelp = menu("mHelp", "&Help");
    mHelpTopics = item(mHelp, "mHelpTopics", "Help &Topics", false);
    mHelpTopics->setShortcut(QKeySequence(Qt::Key_F1));
    mHelpTopics->setShortcutContext(Qt::WindowShortcut);
    mAbout = item(mHelp, "mAbout", "&About", false);
}

void Timebox::ConnectEvents() {
    connect(Timer1, &toolkit::Timer::Timeout, this, &Timebox::Timer1_Timer);

    toolkit::ConnectMenuClick(mLocal, [this] { mLocal_Click(); });
    toolkit::ConnectMenuClick(mWakeup, [this] { mWakeup_Click(); });
    toolkit::ConnectMenuClick(mExit, [this] { mExit_Click(); });
    for (int index = 0; index < 3; ++index)
        toolkit::ConnectMenuClick(mFormat[static_cast<std::size_t>(index)], [this, index] { mFormat_Click(index); });
    toolkit::ConnectMenuClick(mMarkers, [this] { mMarkers_Click(); });
    toolkit::ConnectMenuClick(mDayNight, [this] { mDayNight_Click(); });
    toolkit::ConnectMenuClick(mHelpTopics, [this] { mHelpTopics_Click(); });
    toolkit::ConnectMenuClick(mAbout, [this] { mAbout_Click(); });

    connect(Combo1, &toolkit::ListBox::Click, this, &Timebox::Combo1_Click);
    connect(cboText, &toolkit::Label::Click, this, &Timebox::cboText_Click);
    connect(Image1, &toolkit::Label::Click, this, &Timebox::Image1_Click);
    connect(Image1, &toolkit::Label::MouseDown, this, [this] { Image1_MouseDown(); });
    connect(Image1, &toolkit::Label::MouseUp, this, [this] { Image1_MouseUp(); });
    connect(Picture1, &toolkit::PictureBox::KeyDown, this, &Timebox::Picture1_KeyDown);
    connect(Picture1, &toolkit::PictureBox::MouseDown, this, &Timebox::Picture1_MouseDown);
    StatusBar->SetPaintHandler([this](QPainter& painter) { StatusBar_Paint(painter); });

    connect(TimeLabel, &toolkit::Label::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint, QPoint global) { TimeLabel_MouseDown(global); });
}

// ---------------------------------------------------------------- window events

void Timebox::Form_Load() {
    // 1. The places.
    try {
        const std::vector<std::string> items =
            locations::ReadLocationFile(services_.appDirectory / "maindata.dat", ZoneTable);
        for (const std::string& text : items) Combo1->AddItem(QString::fromStdString(text));
    } catch (const std::exception&) {
    }
    Combo1->FitWholeRows();
    // 2.
    Combo1->raise();
    // 3.-5. Placement, in twips.
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect screenArea = screen != nullptr ? screen->geometry() : QRect(0, 0, 640, 480);
        const double screenWidth = toolkit::PixelsToTwips(screenArea.width());
        const double screenHeight = toolkit::PixelsToTwips(screenArea.height());
        const double innerWidth = toolkit::PixelsToTwips(width());
        const double innerHeight = toolkit::PixelsToTwips(height());
        // Unframed until shown: the check runs again on the framed window
        // (CheckFramedPlacement).
        const mainwindow::FrameExtents frame = FrameExtentsNow();
        const double centreLeft = (screenWidth - (frame.left + innerWidth + frame.right)) / 2;
        const double centreTop = (screenHeight - (frame.top + innerHeight + frame.bottom)) / 2;
        mainwindow::Placement placement;
        placement.left = mainwindow::StoredEdge(ReadSetting(services_.settings, QStringLiteral("Left")), centreLeft,
                                                toolkit::PixelsToTwips(x()));
        placement.top = mainwindow::StoredEdge(ReadSetting(services_.settings, QStringLiteral("Top")), centreTop,
                                               toolkit::PixelsToTwips(y()));
        placement =
            mainwindow::CheckPlacement(placement, innerWidth, innerHeight, frame, screenWidth, screenHeight);
        move(static_cast<int>(std::lround(placement.left / toolkit::kTwipsPerPixel)),
             static_cast<int>(std::lround(placement.top / toolkit::kTwipsPerPixel)));
        // 6. Centre the map only where it is much narrower than the window.
        if (toolkit::PixelsToTwips(Surface->width()) - 500 > toolkit::PixelsToTwips(Picture1->width()))
            Picture1->move((Surface->width() - Picture1->width()) / 2, (Surface->height() - Picture1->height()) / 2);
    }
    // 7. The host's bias.
    ReadHostClock();
    // 8. The stored place; setting the position raises the selection update.
    Combo1->SetListIndex(mainwindow::StoredListPosition(ReadSetting(services_.settings, QStringLiteral("Default"))));
    if (Combo1->ListIndex() < 0) Combo1->SetListIndex(0);
    // 9. The stored format.
    mFormat_Click(mainwindow::StoredFormatIndex(ReadSetting(services_.settings, QStringLiteral("TimeFormat"))));
    // The night shading, when it was on at the last close.
    mDayNight->setChecked(mainwindow::StoredDayNight(ReadSetting(services_.settings, QStringLiteral("DayNight"))));
    UpdateDayNight(timecalc::Now());
    // 10.
    Timer1->SetEnabled(true);
}

void Timebox::Form_Resize() {
    if (isMinimized()) {
        TimeLabel->SetCaption(QString());
    } else {
        setWindowTitle(kTitle);
        update();
    }
}

void Timebox::Form_Unload() {
    if (unloaded_) return;
    unloaded_ = true;
    Timer1->SetEnabled(false);
    toolkit::SettingsStore* store = services_.settings;
    if (store == nullptr) return;
    const auto save = [store](const char* key, const QString& value) {
        store->SaveSetting(kSettingsApplication, kSettingsSection, QString::fromLatin1(key), value);
    };
    save("Default", QString::number(Combo1->ListIndex()));
    if (const int format = CheckedFormat(); format >= 0) save("TimeFormat", QString::number(format));
    save("DayNight", mDayNight->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    if (!isMinimized()) {
        save("Left", QString::number(toolkit::PixelsToTwips(x())));
        save("Top", QString::number(toolkit::PixelsToTwips(y())));
    }
    // A store that cannot be written (a read-only folder, a full disk) loses
    // this run's settings; closing goes on.
    store->Flush();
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

timecalc::SerialDate Timebox::ReadHostClock() {
    // One reading: the host's local time and its bias are of the same instant,
    // so GMT = hostNow + LocalBias holds in both halves of a repeated hour.
    const timecalc::HostReading reading = timecalc::InstalledClock().Read();
    LocalBias = reading.localBias;
    return reading.hostNow;
}

void Timebox::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (frameWatch_ != nullptr) return;  // the first showing only
    frameWatch_ = new QTimer(this);
    frameWatch_->setInterval(50);
    connect(frameWatch_, &QTimer::timeout, this, &Timebox::CheckFramedPlacement);
    frameWatch_->start();
}

mainwindow::FrameExtents Timebox::FrameExtentsNow() const {
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const auto twips = [](int pixels) { return static_cast<double>(toolkit::PixelsToTwips(pixels)); };
    return {twips(inner.left() - outer.left()), twips(inner.top() - outer.top()),
            twips(outer.right() - inner.right()), twips(outer.bottom() - inner.bottom())};
}

void Timebox::CheckFramedPlacement() {
    const mainwindow::FrameExtents frame = FrameExtentsNow();
    const bool framed = frame.left > 0 || frame.top > 0 || frame.right > 0 || frame.bottom > 0;
    if (!framed && ++frameWatchTicks_ < 60) return;  // a window manager frames it soon, or never
    frameWatch_->stop();
    if (!framed || isMinimized()) return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const mainwindow::Placement now{static_cast<double>(toolkit::PixelsToTwips(x())),
                                    static_cast<double>(toolkit::PixelsToTwips(y()))};
    const mainwindow::Placement placed = mainwindow::CheckPlacement(
        now, toolkit::PixelsToTwips(width()), toolkit::PixelsToTwips(height()), frame,
        toolkit::PixelsToTwips(screen->geometry().width()), toolkit::PixelsToTwips(screen->geometry().height()));
    if (placed.left != now.left || placed.top != now.top)
        move(static_cast<int>(std::lround(placed.left / toolkit::kTwipsPerPixel)),
             static_cast<int>(std::lround(placed.top / toolkit::kTwipsPerPixel)));
}

void Timebox::ShowMessage(const QString& text) {
    if (services_.messageBox) {
        services_.messageBox(text, kTitle);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, kTitle, text, QMessageBox::Ok, this);
    box.exec();
}

// ---------------------------------------------------------------- clock

void Timebox::Timer1_Timer() { Tick(); }

void Timebox::Tick() {
    const std::int16_t previousBias = LocalBias;
    const timecalc::SerialDate hostNow = ReadHostClock();
    // The host's and the place's offsets may have changed since the last
    // tick; both are looked at every tick, cheaply.
    RefreshPlaceOffset(hostNow, LocalBias != previousBias);
    // The night shading moves on at each new host minute.
    if (const long long minute = mainwindow::MinuteNumberOf(hostNow); minute != dayNightMinute_) {
        dayNightMinute_ = minute;
        UpdateDayNight(hostNow);
    }
    UpdateGlobe(hostNow);
    ZoneNow = mainwindow::ZoneNowOf(hostNow, LocalBias, ZoneBias);
    const QString text = QString::fromStdString(timecalc::Format(ZoneNow, ClockFormat));
    if (text != TimeLabel->Caption()) {
        TimeLabel->SetCaption(text);
        if (isMinimized()) setWindowTitle(text);
    }
    AlarmCheck();
}

void Timebox::UpdateGlobe(timecalc::SerialDate hostNow) {
    const int frame = mainwindow::GlobeFrameOf(hostNow, LocalBias);
    if (frame == LastGlobeFrame) return;
    const QPixmap globe = toolkit::LoadBitmap(frame, devicePixelRatioF());
    if (!globe.isNull() && Surface->Surface() != nullptr) {
        Surface->Surface()->PaintPicture(globe, QPointF(TwipsToPixels(kGlobeLeft), TwipsToPixels(kGlobeTop)),
                                         QSizeF(TwipsToPixels(kGlobeWidth), TwipsToPixels(kGlobeHeight)));
    }
    LastGlobeFrame = static_cast<std::int16_t>(frame);
}

void Timebox::mFormat_Click(int index) {
    const std::optional<mainwindow::FormatChoice> choice = mainwindow::FormatChoiceOf(index);
    if (!choice) return;
    for (QAction* item : mFormat) item->setChecked(false);
    mFormat[static_cast<std::size_t>(index)]->setChecked(true);
    ClockFormat = choice->clockFormat;
    AlarmFormat = choice->alarmFormat;
    // The alarm text is rewritten in the new format (a panel not yet built
    // starts in it).
    if (AlarmTime != nullptr) AlarmTime->setPlainText(InAlarmFormat(AlarmTime->toPlainText(), AlarmFormat));
    Tick();
}

int Timebox::CheckedFormat() const {
    for (int index = 0; index < 3; ++index)
        if (mFormat[static_cast<std::size_t>(index)]->isChecked()) return index;
    return -1;
}
