// The About box: a small black dialog with Varnelo's title, its version and
// three lines about the project over a globe that turns a step each timer
// tick. It is made afresh on each opening and released on closing, so the
// globe always starts from bitmap 211.
//
// Control arrays get objectNames "<name>_<index>": Label3 item 2, the version
// line, is "Label3_2".
#pragma once

#include <QDialog>
#include <QPixmap>
#include <array>

#include "aboutbox/aboutframe.h"

class QLabel;
class QTimer;

namespace aboutbox {

class About : public QDialog {
    Q_OBJECT
public:
    // Placed centred over the owner; with none, over the window active now.
    // Its help line names `helpPage`, the page Help Topics opens; by default
    // the page of the program's language beside the program
    // (toolkit::ProgramHelpPage).
    explicit About(QWidget* owner = nullptr, const QString& helpPage = QString());

    // The program's version text, "1.0.13".
    static QString Get_Version();

    // The number of the globe bitmap the last tick painted; 0 before the first.
    int PaintedGlobe() const { return paintedGlobe_; }

public slots:
    // One step of the globe: paints bitmap AboutFrame and counts down.
    void Timer1_Timer();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    // Makes room for each line's whole text: a line too long for its place
    // grows left, then wraps, the lines under it move down and the box grows.
    // Lines that fit keep their places, and the box its size.
    void FitLinesToTexts();
    QRect GlobeRect() const;

    AboutFrameCounter frames_;
    int paintedGlobe_ = 0;
    QPixmap globe_;
    QTimer* Timer1_ = nullptr;
    QLabel* Label1_ = nullptr;
    std::array<QLabel*, 4> Label3_{};
};

}  // namespace aboutbox
