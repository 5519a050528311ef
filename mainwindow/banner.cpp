#include "banner.h"

#include <QCursor>
#include <QPixmap>

#include "toolkit/bitmaps.h"
#include "toolkit/controls.h"
#include "toolkit/keptsurface.h"
#include "toolkit/twips.h"
#include "windowlook.h"

namespace mainwindow {
namespace {

// The globe on the window's own surface, twips.
constexpr int kGlobeLeft = 20;
constexpr int kGlobeTop = 20;
constexpr int kGlobeWidth = 820;
constexpr int kGlobeHeight = 640;

}  // namespace

using toolkit::SetTwipsGeometry;
using toolkit::TwipsToPixels;

Banner::Banner(toolkit::PictureBox* surface, const QCursor& hand) : QObject(surface), surface_(surface) {
    // Children are made from back to front; a later sibling lies in front.
    globeArea_ = new toolkit::Label(surface);
    SetTwipsGeometry(globeArea_, kGlobeLeft, kGlobeTop, kGlobeWidth, kGlobeHeight);
    globeArea_->setAttribute(Qt::WA_TransparentForMouseEvents);
    globeArea_->setAccessibleName(QStringLiteral("Globe facing the noon meridian"));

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
    DSTlabel_->SetCaption(QStringLiteral("Standard Time"));

    Image1_ = new toolkit::Image(surface);
    Image1_->setObjectName(QStringLiteral("Image1"));
    SetTwipsGeometry(Image1_, 950, 240, 345, 210);
    Image1_->SetPicture(toolkit::LoadPicture(QStringLiteral(":/icons/arrow.png"), surface->devicePixelRatioF()));
    Image1_->setCursor(hand);

    cboText_ = new toolkit::Label(surface);
    cboText_->setObjectName(QStringLiteral("cboText"));
    SetTwipsGeometry(cboText_, 1320, 210, 3975, 375);
    cboText_->setFont(toolkit::SansFont(9.75, true));
    cboText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(cboText_, Qt::white);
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

    // Labels whose caption changes get a fixed name; the caption is read as
    // their description.
    cboText_->SetAccessibleCaption(QStringLiteral("Place"));
    TimeLabel_->SetAccessibleCaption(QStringLiteral("Place time"));
    DSTlabel_->SetAccessibleCaption(QStringLiteral("Daylight saving"));
    Image1_->setAccessibleName(QStringLiteral("Open the list of places"));
    Combo1_->setAccessibleName(QStringLiteral("Places"));

    connect(Combo1_, &toolkit::ListBox::Click, this, &Banner::PlaceChosen);
    connect(cboText_, &toolkit::Label::Click, this, &Banner::ListToggleAsked);
    connect(Image1_, &toolkit::Label::Click, this, &Banner::ListToggleAsked);
    connect(Image1_, &toolkit::Label::MouseDown, this, [this] { emit ArrowPressed(); });
    connect(Image1_, &toolkit::Label::MouseUp, this, [this] { Image1_->SetBorder(false); });
    connect(TimeLabel_, &toolkit::Label::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint, QPoint global) { emit TimePressed(global); });
}

void Banner::ShowPlace(const QString& caption) { cboText_->SetCaption(caption); }

QString Banner::Place() const { return cboText_->Caption(); }

bool Banner::ShowTime(const QString& text) {
    if (text == TimeLabel_->Caption()) return false;
    TimeLabel_->SetCaption(text);
    return true;
}

void Banner::ShowDaylight(const QString& caption) { DSTlabel_->SetCaption(caption); }

void Banner::ShowGlobe(int frame) {
    if (frame == lastGlobeFrame_) return;
    const QPixmap globe = toolkit::LoadBitmap(frame, surface_->devicePixelRatioF());
    if (!globe.isNull() && surface_->Surface() != nullptr) {
        surface_->Surface()->PaintPicture(globe, QPointF(TwipsToPixels(kGlobeLeft), TwipsToPixels(kGlobeTop)),
                                          QSizeF(TwipsToPixels(kGlobeWidth), TwipsToPixels(kGlobeHeight)));
    }
    lastGlobeFrame_ = frame;
}

void Banner::ToggleList(bool allowed) {
    if (!allowed) return;
    const bool open = Combo1_->isHidden();
    Combo1_->setVisible(open);
    if (open) Combo1_->raise();
    cboText_->SetBorder(open);
}

void Banner::PressArrow(bool allowed) {
    if (!allowed) return;
    Image1_->SetBorder(true);
    cboText_->SetBorder(true);
}

void Banner::CloseList() {
    Combo1_->hide();
    cboText_->SetBorder(false);
}

}  // namespace mainwindow
