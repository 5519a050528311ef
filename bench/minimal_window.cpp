// The yardstick for the benchmarks: the smallest Qt window doing what the
// clock does at rest, one label, one picture and a one-second timer.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    auto* layout = new QVBoxLayout(&window);
    auto* label = new QLabel(QTime::currentTime().toString(), &window);
    auto* picture = new QLabel(&window);
    picture->setPixmap(QPixmap(QStringLiteral(":/map.bmp")));
    layout->addWidget(label);
    layout->addWidget(picture);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, label, [label] { label->setText(QTime::currentTime().toString()); });
    timer.start(1000);
    window.show();
    return app.exec();
}
