// The bias strip along the bottom of the window: the place's standard and
// current offsets from GMT and its offset from the host's clock, drawn as
// three texts with separator lines (biasstrip.h lays them out). Each text
// has an unpainted label over it, so a screen reader reads each segment.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <string>

#include "windowlogic/biasstrip.h"

class QPainter;

namespace toolkit {
class Label;
class PictureBox;
}  // namespace toolkit

namespace mainwindow {

class BiasStripView : public QObject {
    Q_OBJECT
public:
    // Builds StatusBar on the window's surface.
    explicit BiasStripView(QWidget* surface);

    // Standard, current and local texts; all empty: nothing is drawn.
    void Show(const std::array<std::string, 3>& texts);

private:
    void Paint(QPainter& painter);  // painter origin: the strip's top-left corner, pixels

    toolkit::PictureBox* StatusBar_;
    std::array<toolkit::Label*, 3> segments_{};
    std::array<QString, 3> texts_;
    std::array<QString, 3> shown_;  // as drawn: the last one may be cut to fit
    bool painted_ = false;  // Show has laid the segments out once
    windowlogic::BiasStripLayout layout_;  // where Show put them
    std::array<std::string, 3> shownTexts_;  // the texts last given
};

}  // namespace mainwindow
