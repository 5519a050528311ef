/*
 * Builds the wakeup panel as a group box that starts hidden, places its controls at fixed
 * positions, and wires the buttons, scroll bar and text box to the panel's signals. Show mirrors a
 * TimeboxView::Panel onto the controls. It writes a control only where the view differs from what
 * the control already holds, and it blocks the text box's signals while it writes, so a rewrite of
 * the alarm text does not come back as AlarmTextEdited. The window listens to the signals and
 * feeds its next view back through Show.
 */
#include "wakeuppanel.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTextOption>

#include "toolkit/bitmaps.h"
#include "toolkit/controls.h"
#include "windowlook.h"
#include <QSignalBlocker>

namespace mainwindow {
namespace {

// The caption's font size, points, and the smallest it is made for a long
// place name.
constexpr qreal kLabel1Points = 12;
// The caption shrinks step by step toward this size before a long place name is cut short.
constexpr qreal kLabel1SmallestPoints = 9;

}  // namespace

using toolkit::SetTwipsGeometry;

WakeupPanel::WakeupPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("Frame1"));
    // The coordinates are in twips, the unit SetTwipsGeometry takes, relative to the panel's
    // parent.
    SetTwipsGeometry(this, 0, 630, 9045, 5055);
    setAutoFillBackground(true);
    // The panel stays hidden until a Show asks for it in front of the map.
    hide();
    setAccessibleName(QCoreApplication::translate("WakeupPanel", "Wakeup call"));

    Label1_ = new toolkit::Label(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    // Room for the place's longest name over two lines: as wide as the
    // space left of AlarmTime and down to Label2.
    SetTwipsGeometry(Label1_, 1365, 1260, 5040, 900);
    Label1_->setFont(toolkit::SansFont(kLabel1Points, true));
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1_->setWordWrap(true);
    // A long name gets a smaller font, and past the smallest is cut short.
    Label1_->SetFittedCaption(kLabel1Points, kLabel1SmallestPoints);

    Image2_ = new toolkit::Image(this);
    Image2_->setObjectName(QStringLiteral("Image2"));
    SetTwipsGeometry(Image2_, 420, 1155, 480, 480);
    // The picture is loaded for the panel's device pixel ratio, so the icon stays sharp on
    // high-density screens.
    Image2_->SetPicture(toolkit::LoadPicture(QStringLiteral(":/icons/alarm32.png"), devicePixelRatioF()));
    Image2_->setAccessibleName(QCoreApplication::translate("WakeupPanel", "Alarm clock"));

    AlarmTime_ = new QTextEdit(this);
    AlarmTime_->setObjectName(QStringLiteral("AlarmTime"));
    SetTwipsGeometry(AlarmTime_, 6510, 1260, 2010, 540);
    AlarmTime_->setFont(toolkit::SansFont(13.5, true));
    AlarmTime_->setAcceptRichText(false);
    AlarmTime_->setTabChangesFocus(true);
    // The alarm time fits on one line, so both scroll bars are turned off.
    AlarmTime_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AlarmTime_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    AlarmTime_->document()->setDocumentMargin(2);
    {
        // defaultTextOption returns a copy, so the alignment only takes effect once the option is
        // set back on the document.
        QTextOption centred = AlarmTime_->document()->defaultTextOption();
        centred.setAlignment(Qt::AlignHCenter);
        AlarmTime_->document()->setDefaultTextOption(centred);
        QPalette palette = AlarmTime_->palette();
        // Button colours for the base and the text make the edit box look like the buttons beside
        // it.
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
        AlarmTime_->setPalette(palette);
    }
    AlarmTime_->setAccessibleName(QCoreApplication::translate("WakeupPanel", "Wakeup time"));

    HScroll1_ = new QScrollBar(Qt::Horizontal, this);
    HScroll1_->setObjectName(QStringLiteral("HScroll1"));
    SetTwipsGeometry(HScroll1_, 6510, 1890, 2010, 225);
    // One step per minute of the day; a page step is half an hour, and the start value 360 is
    // 06:00.
    HScroll1_->setRange(0, 1439);
    HScroll1_->setPageStep(30);
    HScroll1_->setSingleStep(1);
    HScroll1_->setValue(360);
    HScroll1_->setTracking(false);  // Change when the thumb is let go, not while dragging
    HScroll1_->setFocusPolicy(Qt::StrongFocus);  // the arrow keys step it
    HScroll1_->setAccessibleName(QCoreApplication::translate("WakeupPanel", "Wakeup time in minutes after midnight"));

    Label2_ = new toolkit::Label(this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    SetTwipsGeometry(Label2_, 1365, 2205, 5055, 330);
    Label2_->setFont(toolkit::SansFont(9.75, false));
    Label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2_->SetCaption(QCoreApplication::translate("WakeupPanel", "Time Remaining Until Wakeup Call: (hh:mm:ss)"));

    AlarmRemaining_ = new toolkit::Label(this);
    AlarmRemaining_->setObjectName(QStringLiteral("AlarmRemaining"));
    SetTwipsGeometry(AlarmRemaining_, 6510, 2205, 2010, 330);
    AlarmRemaining_->setFont(toolkit::SansFont(9.75, false));
    AlarmRemaining_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    AlarmRemaining_->SetBorder(true);
    SetTextColor(AlarmRemaining_, Qt::black);
    // This placeholder countdown shows until the first Show replaces it.
    AlarmRemaining_->SetCaption(QStringLiteral("00:00:00"));
    AlarmRemaining_->SetAccessibleCaption(QCoreApplication::translate("WakeupPanel", "Time remaining until the wakeup call"));

    // Every button sits on the same row, top 3045 and 435 high. setAutoDefault(false) keeps a
    // focused button from becoming the one Enter presses.
    const auto button = [this](QPushButton*& target, const char* name, int left, int width, const char* caption) {
        target = new QPushButton(QCoreApplication::translate("WakeupPanel", caption), this);
        target->setObjectName(QString::fromLatin1(name));
        SetTwipsGeometry(target, left, 3045, width, 435);
        target->setAutoDefault(false);
    };
    // QT_TRANSLATE_NOOP only marks each caption for the translation tools; the lambda translates
    // it at run time in the same "WakeupPanel" context.
    button(Command3_, "Command3", 3780, 1170, QT_TRANSLATE_NOOP("WakeupPanel", "Set"));
    button(Command4_, "Command4", 5040, 1275, QT_TRANSLATE_NOOP("WakeupPanel", "Sound Test"));
    button(Command2_, "Command2", 6405, 1065, QT_TRANSLATE_NOOP("WakeupPanel", "Snooze"));
    button(Command1_, "Command1", 7560, 1065, QT_TRANSLATE_NOOP("WakeupPanel", "Cancel"));
    // Tab and Shift+Tab go round the panel's controls left to right.
    QWidget::setTabOrder(AlarmTime_, HScroll1_);
    QWidget::setTabOrder(HScroll1_, Command3_);
    QWidget::setTabOrder(Command3_, Command4_);
    QWidget::setTabOrder(Command4_, Command2_);
    QWidget::setTabOrder(Command2_, Command1_);

    // With tracking off, this fires when the thumb is let go and on each key or click step.
    connect(HScroll1_, &QScrollBar::valueChanged, this, &WakeupPanel::ScrollChanged);
    // textChanged also fires on programmatic changes; Show guards its own writes with a
    // QSignalBlocker.
    connect(AlarmTime_, &QTextEdit::textChanged, this, [this] { emit AlarmTextEdited(AlarmTime_->toPlainText()); });
    connect(Command1_, &QPushButton::clicked, this, &WakeupPanel::CancelClicked);
    connect(Command2_, &QPushButton::clicked, this, &WakeupPanel::SnoozeClicked);
    connect(Command3_, &QPushButton::clicked, this, &WakeupPanel::SetClicked);
    connect(Command4_, &QPushButton::clicked, this, &WakeupPanel::SoundTestClicked);
}

void WakeupPanel::Show(const windowlogic::TimeboxView::Panel& view) {
    if (view.inFront && isHidden()) {
        show();
        // raise puts the panel above the map it shares a parent with.
        raise();
    } else if (!view.inFront && !isHidden()) {
        hide();
    }
    const QString alarmText = QString::fromStdString(view.alarmText);
    // setPlainText resets the cursor and undo history, so text the user is typing is rewritten
    // only when the view actually differs.
    if (alarmText != AlarmTime_->toPlainText()) {
        // Signals stay blocked until the end of this block.
        const QSignalBlocker quiet(AlarmTime_);
        AlarmTime_->setPlainText(alarmText);
    }
    const QString remaining = QString::fromStdString(view.remaining);
    if (remaining != AlarmRemaining_->Caption()) AlarmRemaining_->SetCaption(remaining);
    // The enabled states are set on every call, since they are cheap to set.
    Command3_->setEnabled(view.buttons.set);
    Command1_->setEnabled(view.buttons.cancel);
    Command2_->setEnabled(view.buttons.snooze);
    const QString caption = QString::fromStdString(view.caption);
    // The place's name on a line of its own (a label shows no carriage
    // return); the label fits it.
    if (caption != Label1_->Caption()) Label1_->SetCaption(caption);
}

void WakeupPanel::FocusAlarmTime() { AlarmTime_->setFocus(Qt::OtherFocusReason); }

}  // namespace mainwindow
