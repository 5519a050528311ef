// The yardstick for the benchmarks: the smallest Qt window of the clock's
// shape doing what the clock does at rest. Like the clock's window it is a
// main window with a menu bar of three menus over a 604 x 406 pixel area
// (9060 x 6090 twips), with the map picture 48 pixels down it, one label
// and a one-second timer.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QTime>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("&Options"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    auto* area = new QWidget(&window);
    area->setFixedSize(604, 406);
    window.setCentralWidget(area);
    auto* label = new QLabel(QTime::currentTime().toString(), area);
    label->setGeometry(392, 7, 201, 17);
    auto* picture = new QLabel(area);
    picture->setPixmap(QPixmap(QStringLiteral(":/map.bmp")));
    picture->setGeometry(0, 48, 604, 333);
    window.setFixedSize(604, 406 + window.menuBar()->sizeHint().height());
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, label, [label] { label->setText(QTime::currentTime().toString()); });
    timer.start(1000);
    window.show();
    return app.exec();
}
