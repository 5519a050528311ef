#include "about.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <string>

#include "timecalc/format.h"
#include "toolkit/bitmaps.h"
#include "toolkit/controls.h"
#include "toolkit/desktopprograms.h"
#include "toolkit/twips.h"

namespace aboutbox {

namespace {

// The program's version record (set by the build from the project version).
constexpr int kVersionMajor = VARNELO_VERSION_MAJOR;
constexpr int kVersionMinor = VARNELO_VERSION_MINOR;
constexpr int kVersionRevision = VARNELO_VERSION_PATCH;

// A timer event every 55 ms, about 18 a second: the pace at which the hosts of
// old delivered a timer that asked for 1 ms, and light on the processor.
constexpr int kTimer1Interval = 55;

const QColor kCyan(0, 255, 255);
const QColor kYellow(255, 255, 0);

// Where the globe is painted: its own size, its top-left corner at these twips.
constexpr int kGlobeLeftTwips = -150;
constexpr int kGlobeTopTwips = 50;
constexpr QSize kGlobeSize(160, 120);

QFont BoldFont(const QString& family, qreal points) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// A right-aligned label in the given colour; transparent unless a background
// is given.
QLabel* MakeLabel(QWidget* parent, const QString& name, QRect geometry, const QColor& color, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// A label that keeps its width and wraps, its height following its text.
void SizeToText(QLabel* label, const QString& text) {
    label->setWordWrap(true);
    label->setText(text);
    label->resize(label->width(), label->heightForWidth(label->width()));
}

// Format "&&" of a part of the version: its digits.
std::string Digits(int number) { return timecalc::Format(static_cast<double>(number), timecalc::kDigits); }

}  // namespace

About::About(QWidget* owner)
    : QDialog(owner != nullptr ? owner : QApplication::activeWindow(),
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QCoreApplication::translate("About", "About Varnelo"));
    setFixedSize(toolkit::TwipsRect(0, 0, 6150, 3315).size());
    setSizeGripEnabled(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    // The title sits on its own black background; the other lines are
    // transparent over the form and the globe.
    Label1_ = MakeLabel(this, QStringLiteral("Label1"), toolkit::TwipsRect(2400, 240, 3615, 495), kCyan,
                        BoldFont(QStringLiteral("Liberation Serif"), 18));
    Label1_->setAutoFillBackground(true);
    const QFont small = toolkit::SansFont(8.25, true);
    Label3_[2] = MakeLabel(this, QStringLiteral("Label3_2"), toolkit::TwipsRect(2160, 720, 3735, 195), Qt::white, small);
    Label3_[3] = MakeLabel(this, QStringLiteral("Label3_3"), toolkit::TwipsRect(240, 2160, 5775, 255), Qt::white, small);
    Label3_[1] = MakeLabel(this, QStringLiteral("Label3_1"), toolkit::TwipsRect(240, 2400, 5775, 195), Qt::white, small);
    Label3_[0] = MakeLabel(this, QStringLiteral("Label3_0"), toolkit::TwipsRect(2280, 2760, 3735, 375), kYellow,
                           toolkit::SansFont(9.75, true));

    // The licence, where the help page is on this machine, and how to report
    // a problem with the installed package.
    SizeToText(Label3_[3], QCoreApplication::translate("About", "Licence: GNU GPL 3 or later"));
    SizeToText(Label3_[1], QCoreApplication::translate("About", "Help: %1").arg(QDir::toNativeSeparators(
                               toolkit::HelpFilePath(QCoreApplication::applicationDirPath()))));
    Label3_[0]->setText(QCoreApplication::translate("About", "Report problems: reportbug varnelo"));

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(kTimer1Interval);
    connect(Timer1_, &QTimer::timeout, this, &About::Timer1_Timer);
    Timer1_->start();

    Form_Load();
}

QString About::Get_Version() {
    return QString::fromStdString(Digits(kVersionMajor) + "." + Digits(kVersionMinor) + "." +
                                  Digits(kVersionRevision));
}

void About::Form_Load() {
    SizeToText(Label3_[2], QCoreApplication::translate("About", "Version:  %1").arg(Get_Version()));
    Label1_->setText(QStringLiteral("Varnelo"));
}

void About::Timer1_Timer() {
    const int frame = frames_.Next();
    // A missing bitmap leaves the last globe standing.
    const QPixmap picture = toolkit::LoadBitmap(frame, devicePixelRatioF());
    if (!picture.isNull()) globe_ = picture;
    paintedGlobe_ = frame;
    update(GlobeRect());
}

QRect About::GlobeRect() const {
    using toolkit::TwipsToPixels;
    return {QPoint(TwipsToPixels(kGlobeLeftTwips), TwipsToPixels(kGlobeTopTwips)), kGlobeSize};
}

void About::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (globe_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(GlobeRect().topLeft(), globe_);
}

}  // namespace aboutbox
