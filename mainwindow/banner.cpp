#include "banner.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <algorithm>
#include <utility>
#include <QPixmap>

#include "toolkit/bitmaps.h"
#include "toolkit/controls.h"
#include "toolkit/keptsurface.h"
#include "toolkit/twips.h"
#include "windowlook.h"
#include <QSignalBlocker>

namespace mainwindow {
namespace {

// The globe on the window's own surface, twips.
constexpr int kGlobeLeft = 20;
constexpr int kGlobeTop = 20;
constexpr int kGlobeWidth = 820;
constexpr int kGlobeHeight = 640;
// The place's name and the arrow beside it, twips from the top: alone, or
// moved up over a second line.
constexpr int kPlaceTop = 210;
constexpr int kArrowTop = 240;
constexpr int kPlaceTopOverSecondLine = 30;
constexpr int kArrowTopOverSecondLine = 60;
// The second line: level with DSTlabel, from the name's left edge.
constexpr int kSecondLineLeft = 1320;
constexpr int kSecondLineTop = 380;
constexpr int kSecondLineHeight = 280;
constexpr int kSecondLineGap = 180;           // between its two texts
constexpr qreal kSecondLinePoints = 8.25;     // as DSTlabel

}  // namespace

using toolkit::SetTwipsGeometry;
using toolkit::TwipsToPixels;

Banner::Banner(toolkit::PictureBox* surface, const QCursor& hand) : QObject(surface), surface_(surface) {
    // Children are made from back to front; a later sibling lies in front.
    globeArea_ = new toolkit::Label(surface);
    SetTwipsGeometry(globeArea_, kGlobeLeft, kGlobeTop, kGlobeWidth, kGlobeHeight);
    globeArea_->setAttribute(Qt::WA_TransparentForMouseEvents);
    globeArea_->setAccessibleName(QCoreApplication::translate("Banner", "Globe facing the noon meridian"));

    Shape1_ = new toolkit::HatchedRectangle(surface);
    Shape1_->setObjectName(QStringLiteral("Shape1"));
    SetTwipsGeometry(Shape1_, 840, 0, 8205, 675);
    Shape1_->SetColors(kNavy, Qt::black, kSilver);
    Shape1_->SetHatch(Qt::DiagCrossPattern);

    TimeLabel_ = new toolkit::Label(surface);
    TimeLabel_->setObjectName(QStringLiteral("TimeLabel"));
    SetTwipsGeometry(TimeLabel_, 5880, 100, 3015, 255);
    TimeLabel_->setFont(toolkit::SansFont(9.75, true));
    TimeLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetTextColor(TimeLabel_, Qt::white);
    TimeLabel_->setCursor(hand);
    TimeLabel_->SetAutoSize(true);
    TimeLabel_->SetCaption(QStringLiteral("12:00 AM"));

    DSTlabel_ = new toolkit::Label(surface);
    DSTlabel_->setObjectName(QStringLiteral("DSTlabel"));
    SetTwipsGeometry(DSTlabel_, 5160, 380, 3735, 375);
    DSTlabel_->setFont(toolkit::SansFont(8.25, true));
    DSTlabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    SetTextColor(DSTlabel_, Qt::white);

    Image1_ = new toolkit::Image(surface);
    Image1_->setObjectName(QStringLiteral("Image1"));
    SetTwipsGeometry(Image1_, 950, kArrowTop, 345, 210);
    Image1_->SetPicture(toolkit::LoadPicture(QStringLiteral(":/icons/arrow.png"), surface->devicePixelRatioF()));
    Image1_->setCursor(hand);

    cboText_ = new toolkit::Label(surface);
    cboText_->setObjectName(QStringLiteral("cboText"));
    SetTwipsGeometry(cboText_, 1320, kPlaceTop, 3975, 375);
    cboText_->setFont(toolkit::SansFont(9.75, true));
    cboText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(cboText_, Qt::white);
    // A long place (an added city's name runs to some 80 characters) is set
    // smaller, as far as it stays readable, then cut; its accessible name
    // stays whole.
    cboText_->SetFittedCaption(9.75);
    cboText_->SetCaption(QStringLiteral("Label1"));

    Combo1_ = new toolkit::ListBox(surface);
    Combo1_->setObjectName(QStringLiteral("Combo1"));
    SetTwipsGeometry(Combo1_, 1320, 570, 3975, 2460);
    Combo1_->setFont(toolkit::SansFont(9.75, false));
    // A drop-down that the mouse works: the keys act on the map, and a list
    // holding the focus would hand it on to a hidden control when it closes.
    Combo1_->setFocusPolicy(Qt::NoFocus);
    Combo1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette palette = Combo1_->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, kNavy);
        Combo1_->setPalette(palette);
    }
    Combo1_->hide();

    for (toolkit::Label** line : {&ShownMoment_, &SunTimes_}) {
        *line = new toolkit::Label(surface);
        (*line)->setFont(toolkit::SansFont(kSecondLinePoints, true));
        (*line)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        SetTextColor(*line, Qt::white);
        (*line)->hide();
    }
    ShownMoment_->setObjectName(QStringLiteral("ShownMoment"));
    SunTimes_->setObjectName(QStringLiteral("SunTimes"));
    ShownMoment_->SetAccessibleCaption(QCoreApplication::translate("Banner", "Shown moment"));
    SunTimes_->SetAccessibleCaption(QCoreApplication::translate("Banner", "Sunrise and sunset"));

    // Labels whose caption changes are named for what they show; their name
    // carries the caption too.
    cboText_->SetAccessibleCaption(QCoreApplication::translate("Banner", "Place"));
    TimeLabel_->SetAccessibleCaption(QCoreApplication::translate("Banner", "Place time"));
    DSTlabel_->SetAccessibleCaption(QCoreApplication::translate("Banner", "Daylight saving"));
    Image1_->setAccessibleName(QCoreApplication::translate("Banner", "Open the list of places"));
    Combo1_->setAccessibleName(QCoreApplication::translate("Banner", "Places"));

    connect(Combo1_, &toolkit::ListBox::Click, this, [this] { emit PlaceChosen(Combo1_->ListIndex()); });
    connect(Combo1_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0) emit PlaceChosen(-1);
    });
    connect(cboText_, &toolkit::Label::Click, this, &Banner::ToggleList);
    connect(Image1_, &toolkit::Label::Click, this, &Banner::ToggleList);
    connect(Image1_, &toolkit::Label::MouseDown, this, &Banner::PressArrow);
    connect(Image1_, &toolkit::Label::MouseUp, this, [this] { Image1_->SetBorder(false); });
    connect(TimeLabel_, &toolkit::Label::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint, QPoint global) { emit TimePressed(global); });
}

void Banner::SetPlaces(const std::vector<std::string>& places) {
    const QSignalBlocker quiet(Combo1_);
    // The rows that stay are kept: the stored cities read at start follow
    // the shipped places, and a city added is one row more.
    const int count = static_cast<int>(places.size());
    int same = 0;
    while (same < count && same < Combo1_->count() &&
           QAnyStringView::equal(Combo1_->item(same)->text(), QUtf8StringView(places[static_cast<std::size_t>(same)])))
        ++same;
    if (same < Combo1_->count()) {
        Combo1_->SetListIndex(-1);
        while (Combo1_->count() > same) delete Combo1_->takeItem(Combo1_->count() - 1);
    }
    for (int at = same; at < count; ++at)
        Combo1_->AddItem(QString::fromStdString(places[static_cast<std::size_t>(at)]));
    Combo1_->FitWholeRows();
    Combo1_->raise();
}

bool Banner::Show(const windowlogic::TimeboxView::Banner& view) {
    listCanOpen_ = view.listCanOpen;
    if (Combo1_->ListIndex() != view.row) {
        const QSignalBlocker quiet(Combo1_);
        Combo1_->SetListIndex(view.row);
    }
    // Each text converted and compared only when it differs from the one
    // last shown, so a tick that changes no text only compares.
    const auto show = [](toolkit::Label* label, const std::string& text, std::string& shown) {
        if (text == shown) return false;
        shown = text;
        const QString caption = QString::fromStdString(text);
        if (caption == label->Caption()) return false;
        label->SetCaption(caption);
        return true;
    };
    show(cboText_, view.place, shownPlace_);
    const bool timeChanged = show(TimeLabel_, view.time, shownTime_);
    show(DSTlabel_, view.daylight, shownDaylight_);
    if (!secondLineShown_ || view.moment != shownMoment_ || view.sun != shownSun_) {
        secondLineShown_ = true;
        shownMoment_ = view.moment;
        shownSun_ = view.sun;
        ShowSecondLine(QString::fromStdString(view.moment), QString::fromStdString(view.sun));
    }
    ShowGlobe(view.globeFrame);
    return timeChanged;
}

void Banner::ClearTime() {
    TimeLabel_->SetCaption(QString());
    shownTime_.clear();
}

void Banner::ShowSecondLine(const QString& moment, const QString& sun) {
    if (moment == ShownMoment_->Caption() && sun == SunTimes_->Caption() &&
        ShownMoment_->isHidden() == moment.isEmpty() && SunTimes_->isHidden() == sun.isEmpty())
        return;
    const bool secondLine = !moment.isEmpty() || !sun.isEmpty();
    cboText_->move(cboText_->x(), toolkit::TwipsToPixels(secondLine ? kPlaceTopOverSecondLine : kPlaceTop));
    Image1_->move(Image1_->x(), toolkit::TwipsToPixels(secondLine ? kArrowTopOverSecondLine : kArrowTop));
    // Room: from the name's left edge to the daylight label's text.
    const int left = toolkit::TwipsToPixels(kSecondLineLeft);
    const int gap = toolkit::TwipsToPixels(kSecondLineGap);
    const int daylightText = DSTlabel_->x() + DSTlabel_->width() -
                             QFontMetrics(DSTlabel_->font()).horizontalAdvance(DSTlabel_->text());
    const int room = daylightText - gap - left;
    // The same size for both, the largest at which both fit, as far as the
    // script stays readable; past that each is cut with an ellipsis, to a
    // share of the room as its share of their widths (its accessible name
    // keeps it whole).
    const qreal smallest =
        std::max(toolkit::SmallestReadablePoints(moment), toolkit::SmallestReadablePoints(sun));
    qreal points = std::max(kSecondLinePoints, smallest);
    const QFont face = toolkit::SansFont(kSecondLinePoints, true);
    const auto widthAt = [&face](qreal size, const QString& text) {
        QFont font = face;
        font.setPointSizeF(size);
        return text.isEmpty() ? 0 : QFontMetrics(font).horizontalAdvance(text);
    };
    const int gaps = moment.isEmpty() || sun.isEmpty() ? 0 : gap;
    while (points - 0.25 >= smallest && widthAt(points, moment) + widthAt(points, sun) + gaps > room) points -= 0.25;
    const int needed = widthAt(points, moment) + widthAt(points, sun);
    const double share = needed + gaps > room ? std::max(0, room - gaps) / static_cast<double>(needed) : 1.0;
    int x = left;
    const int height = toolkit::TwipsToPixels(kSecondLineHeight);
    for (auto [label, text] : {std::pair{ShownMoment_, moment}, std::pair{SunTimes_, sun}}) {
        label->setVisible(!text.isEmpty());
        const int width = static_cast<int>(widthAt(points, text) * share) + 2;
        label->setGeometry(x, toolkit::TwipsToPixels(kSecondLineTop), width, height);
        label->SetFittedCaption(points, points);
        label->SetCaption(text);
        if (text.isEmpty()) continue;
        x += width + gap;
    }
}

void Banner::ShowGlobe(int frame) {
    if (frame == lastGlobeFrame_) return;
    const QPixmap globe = toolkit::LoadBitmap(frame, surface_->devicePixelRatioF());
    if (!globe.isNull() && surface_->Surface() != nullptr) {
        surface_->Surface()->PaintPicture(globe, QPointF(TwipsToPixels(kGlobeLeft), TwipsToPixels(kGlobeTop)),
                                          QSizeF(TwipsToPixels(kGlobeWidth), TwipsToPixels(kGlobeHeight)));
    }
    lastGlobeFrame_ = frame;
}

void Banner::ToggleList() {
    if (!listCanOpen_) return;
    const bool open = Combo1_->isHidden();
    Combo1_->setVisible(open);
    if (open) Combo1_->raise();
    cboText_->SetBorder(open);
}

void Banner::PressArrow() {
    if (!listCanOpen_) return;
    Image1_->SetBorder(true);
    cboText_->SetBorder(true);
}

void Banner::CloseList() {
    Combo1_->hide();
    cboText_->SetBorder(false);
}

}  // namespace mainwindow
