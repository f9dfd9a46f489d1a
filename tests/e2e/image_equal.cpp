// SPDX-License-Identifier: GPL-3.0-or-later
// image_equal A B: exit 0 when the two pictures have the same size and the
// same pixels, 1 otherwise (with a line saying how they differ).
#include <cstdio>

#include <QGuiApplication>
#include <QImage>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: image_equal A B\n");
        return 2;
    }
    const QImage a = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    if (a.isNull() || b.isNull()) {
        std::fprintf(stderr, "image_equal: cannot read %s\n", a.isNull() ? argv[1] : argv[2]);
        return 1;
    }
    if (a.size() != b.size()) {
        std::fprintf(stderr, "image_equal: sizes %dx%d and %dx%d\n", a.width(), a.height(), b.width(), b.height());
        return 1;
    }
    long differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    if (differing != 0) {
        std::fprintf(stderr, "image_equal: %ld pixels differ\n", differing);
        return 1;
    }
    return 0;
}
