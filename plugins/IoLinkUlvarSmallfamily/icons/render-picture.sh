#!/bin/sh
# Turns the window's device picture (UlvarSmall.svg, our own drawing) into the JPEG its resources
# carry. Needs a C++ compiler and the Qt 5 SVG development files.
#   ./render-picture.sh            (from any folder)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/picture.cpp" <<'CPP'
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.isValid())
        return 1;
    QImage image(drawing.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[2]), "JPG", 90) ? 0 : 1;
}
CPP
g++ -std=c++17 -fPIC "$work/picture.cpp" -o "$work/picture" $(pkg-config --cflags --libs Qt5Gui Qt5Svg)
QT_QPA_PLATFORM=offscreen "$work/picture" "$here/UlvarSmall.svg" "$here/UlvarSmall.jpg"
