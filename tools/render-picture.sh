#!/bin/sh
# Renders a device picture drawn as SVG (our own drawings in the families' icons/ folders) into the
# JPEG their resources carry, on white. Needs a C++ compiler and the Qt 5 SVG development files.
#   tools/render-picture.sh <in.svg> <out.jpg>
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 <in.svg> <out.jpg>" >&2
    exit 2
fi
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
QT_QPA_PLATFORM=offscreen "$work/render" "$1" "$2"
