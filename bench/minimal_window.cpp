// The yardstick for the benchmarks: the smallest Qt window of the clock's
// shape doing what the clock does at rest. Like the clock's window it is a
// main window with a menu bar of three menus over a 604 x 406 pixel area
// (9060 x 6090 twips), with the map picture 48 pixels down it, one label
// and a one-second timer. Like the clock it speaks the desktop's language:
// the program's catalogues and Qt's own are installed and the menus' titles
// translated, so that a language's fonts (Japanese ones are large) weigh on
// both alike.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QTime>
#include <QTimer>

#include "toolkit/translations.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    toolkit::InstallTranslations(app);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.menuBar()->addMenu(QCoreApplication::translate("Menus", "&File"));
    window.menuBar()->addMenu(QCoreApplication::translate("Menus", "&Options"));
    window.menuBar()->addMenu(QCoreApplication::translate("Menus", "&Help"));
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
