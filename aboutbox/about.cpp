#include "about.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QTimer>
#include <algorithm>
#include <string>

#include "timecalc/format.h"
#include "toolkit/bitmaps.h"
#include "toolkit/controls.h"
#include "toolkit/translations.h"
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

// The box's size, and the room it keeps round the lines under the globe: the
// left edge of the long lines and the margin under the last line.
constexpr int kBoxWidthTwips = 6150;
constexpr int kBoxHeightTwips = 3315;
constexpr int kLeftMarginTwips = 240;
constexpr int kBottomMarginTwips = kBoxHeightTwips - (2760 + 375);
// What a line that grows keeps between itself and the globe.
constexpr int kGlobeClearanceTwips = 60;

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

// The width of `text` on one line in `label`'s font.
int OneLineWidth(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    return std::max(metrics.horizontalAdvance(label->text()),
                    metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, label->text())
                        .width());
}

// The width `label`'s text takes wrapped at `width`: more than `width` only
// where a word alone is wider.
int WrappedWidth(const QLabel* label, int width) {
    return QFontMetrics(label->font())
        .boundingRect(QRect(0, 0, width, 1 << 20), static_cast<int>(label->alignment()) | Qt::TextWordWrap,
                      label->text())
        .width();
}

// Format "&&" of a part of the version: its digits.
std::string Digits(int number) { return timecalc::Format(static_cast<double>(number), timecalc::kDigits); }

}  // namespace

About::About(QWidget* owner, const QString& helpPage)
    : QDialog(owner != nullptr ? owner : QApplication::activeWindow(),
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QCoreApplication::translate("About", "About Varnelo"));
    setFixedSize(toolkit::TwipsRect(0, 0, kBoxWidthTwips, kBoxHeightTwips).size());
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
    Label3_[3]->setText(QCoreApplication::translate("About", "Licence: GNU GPL 3 or later"));
    const QString page =
        helpPage.isEmpty() ? toolkit::ProgramHelpPage(QCoreApplication::applicationDirPath()) : helpPage;
    Label3_[1]->setText(QCoreApplication::translate("About", "Help: %1").arg(QDir::toNativeSeparators(page)));
    Label3_[0]->setText(QCoreApplication::translate("About", "Report problems: reportbug varnelo"));

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(kTimer1Interval);
    connect(Timer1_, &QTimer::timeout, this, &About::Timer1_Timer);
    Timer1_->start();

    Form_Load();
    FitLinesToTexts();
}

QString About::Get_Version() {
    return QString::fromStdString(Digits(kVersionMajor) + "." + Digits(kVersionMinor) + "." +
                                  Digits(kVersionRevision));
}

void About::Form_Load() {
    Label3_[2]->setText(QCoreApplication::translate("About", "Version:  %1").arg(Get_Version()));
    Label1_->setText(QStringLiteral("Varnelo"));
}

void About::FitLinesToTexts() {
    using toolkit::TwipsToPixels;
    struct Line {
        QLabel* label;
        int leftmost;       // how far left it may grow
        bool sizesItself;   // its height follows its text; else it is at least its own
        bool pushesBelow;   // the lines under it move down as far as it grows
    };
    // The version line is beside the globe, with room under it; the other
    // three lie under the globe, one close under the other.
    const int margin = TwipsToPixels(kLeftMarginTwips);
    const int besideGlobe = GlobeRect().right() + 1 + TwipsToPixels(kGlobeClearanceTwips);
    const Line lines[] = {
        {Label3_[2], besideGlobe, true, false},
        {Label3_[3], margin, true, true},
        {Label3_[1], margin, true, true},
        {Label3_[0], margin, false, true},
    };

    // A word wider than its line may grow (a long path) widens the box, and
    // every line keeps its distance from the right edge.
    int widen = 0;
    for (const Line& line : lines) {
        const int room = line.label->geometry().right() + 1 - line.leftmost;
        widen = std::max(widen, WrappedWidth(line.label, room) - room);
    }
    Label1_->move(Label1_->x() + widen, Label1_->y());

    // Each line right-aligned as placed; one too long for its width grows
    // left as far as it may, then wraps. The lines under it move down by as
    // much as it grew (or as far as it reaches, beside the globe), and the
    // box grows to hold them.
    int shift = 0;  // how far the lines have moved down
    int above = 0;  // the bottom of the line above
    for (const Line& line : lines) {
        QLabel* label = line.label;
        const QRect placed = label->geometry();
        QRect place = placed.translated(widen, 0);
        const int oneLineWidth = OneLineWidth(label);
        if (oneLineWidth > place.width()) place.setLeft(std::max(line.leftmost, place.right() + 1 - oneLineWidth));
        label->setWordWrap(true);
        const int oneLine = label->heightForWidth(1 << 20);
        const int height = label->heightForWidth(place.width());
        const int ownHeight = line.sizesItself ? oneLine : std::max(oneLine, placed.height());
        place.moveTop(std::max(placed.top() + shift, above));
        place.setHeight(std::max(height, ownHeight));
        label->setGeometry(place);
        if (line.pushesBelow) shift = place.top() - placed.top() + (place.height() - ownHeight);
        above = place.bottom() + 1;
    }
    setFixedSize(TwipsToPixels(kBoxWidthTwips) + widen,
                 std::max(TwipsToPixels(kBoxHeightTwips), above + TwipsToPixels(kBottomMarginTwips)));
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
