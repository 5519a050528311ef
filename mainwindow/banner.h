// The banner across the top of the window: the chosen place with the arrow
// that opens the list of places, the place's time and daylight label, and the
// globe that faces the meridian where it is noon. It shows what it is given;
// choosing a place from the open list is reported as PlaceChosen.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <string>
#include <vector>

#include "windowlogic/timeboxview.h"

class QCursor;

namespace toolkit {
class HatchedRectangle;
class Image;
class Label;
class ListBox;
class PictureBox;
}  // namespace toolkit

namespace mainwindow {

class Banner : public QObject {
    Q_OBJECT
public:
    // Builds the banner's controls on the window's surface, which keeps the
    // globe's drawing. The list is made on the surface too, so that it drops
    // down over the map.
    Banner(toolkit::PictureBox* surface, const QCursor& hand);

    // The places of the list, in the order of the table's rows.
    void SetPlaces(const std::vector<std::string>& places);
    // The place, its time and daylight label, the second line, the globe and
    // the list's selection (set without a PlaceChosen), each changed only
    // where it differs from what shows. True when TimeLabel was rewritten.
    bool Show(const windowlogic::TimeboxView::Banner& view);
    // TimeLabel emptied (the minimised window): the next Show writes it again.
    void ClearTime();
    int GlobeFrame() const { return lastGlobeFrame_; }  // 0: none painted yet

    // A place was picked: the list closes.
    void CloseList();

signals:
    void PlaceChosen(int row);             // a row of the list was picked; -1: the selection taken away
    void TimePressed(QPoint globalPos);    // TimeLabel pressed: the Options menu pops up there

private:
    // The list opens or closes (the arrow or the place's name clicked),
    // unless the view said it may not (the wakeup panel in front).
    void ToggleList();
    // The arrow pressed: drawn sunk, with the place's name framed, likewise.
    void PressArrow();
    // The second line under the place's name, level with DSTlabel: the shown
    // moment's line ("in 3 h 23 min · here Monday 06:00 pm") and the sun's
    // times, each empty when it does not apply. With either, the name moves
    // up to make room; both are made smaller, as far as they must, to fit
    // the space left of the daylight label.
    void ShowSecondLine(const QString& moment, const QString& sun);
    // Paints globe bitmap [189:212] when it is not the one painted last.
    void ShowGlobe(int frame);

    toolkit::PictureBox* surface_;
    toolkit::Label* globeArea_;  // unpainted, over the globe, for its accessible name
    toolkit::HatchedRectangle* Shape1_;
    toolkit::Label* TimeLabel_;
    toolkit::Label* DSTlabel_;
    toolkit::Image* Image1_;
    toolkit::Label* cboText_;
    toolkit::ListBox* Combo1_;
    toolkit::Label* ShownMoment_;  // the second line: the moment shown, when not now
    toolkit::Label* SunTimes_;     // the second line: sunrise and sunset, with Day and Night
    int lastGlobeFrame_ = 0;  // LastGlobeFrame: [189:212]; 0: none yet
    bool listCanOpen_ = true;
    // The texts last shown, as the view gave them.
    std::string shownPlace_;
    std::string shownTime_;
    std::string shownDaylight_;
    std::string shownMoment_;
    std::string shownSun_;
    bool secondLineShown_ = false;  // the second line shown once
};

}  // namespace mainwindow
