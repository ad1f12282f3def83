#!/bin/sh
# Renders the device picture of the Lirva window (LirvaUniv.svg, our own drawing) into the JPEG that
# the group's resources carry. Needs a C++ compiler and the Qt 5 SVG development files.
#   ./draw-picture.sh            (from any folder)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/render.cpp" <<'CPP'
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render <in.svg> <out.jpg>\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render: %s is no SVG drawing\n", argv[1]);
        return 1;
    }
    QImage image(svg.defaultSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "JPG", 92)) {
        std::fprintf(stderr, "render: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
CPP
# shellcheck disable=SC2046  # pkg-config's flags are meant to split
g++ -std=c++17 -fPIC -o "$work/render" "$work/render.cpp" $(pkg-config --cflags --libs Qt5Svg Qt5Gui)
QT_QPA_PLATFORM=offscreen "$work/render" "$here/LirvaUniv.svg" "$here/LirvaUniv.jpg"
