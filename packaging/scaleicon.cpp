// Build-time helper: scales a small picture up by a whole factor, pixel for
// pixel, so the 16-colour globe icon keeps its crisp look at the larger icon
// sizes a desktop asks for.
// Usage: varnelo_scaleicon INPUT.png OUTPUT.png SIZE
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fputs("usage: varnelo_scaleicon INPUT.png OUTPUT.png SIZE\n", stderr);
        return 2;
    }
    const QImage input(QString::fromLocal8Bit(argv[1]));
    if (input.isNull()) {
        std::fprintf(stderr, "varnelo_scaleicon: cannot read %s\n", argv[1]);
        return 1;
    }
    const int size = QString::fromLocal8Bit(argv[3]).toInt();
    if (size <= 0 || input.width() != input.height() || size % input.width() != 0) {
        std::fprintf(stderr, "varnelo_scaleicon: %s is %dx%d; %s is not a whole multiple of it\n", argv[1],
                     input.width(), input.height(), argv[3]);
        return 1;
    }
    const QImage output = input.convertToFormat(QImage::Format_ARGB32)
                              .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!output.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "varnelo_scaleicon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
