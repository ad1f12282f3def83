#!/bin/sh
# Renders a picture drawn as SVG (our own drawings: the families' device pictures in their icons/
# folders, the program's small icons in app/resources/icon-drawings) into the JPEG (on white) or the
# PNG (on transparent ground) the resources carry, at the drawing's size or `width` pixels wide.
# Needs a C++ compiler and the Qt 5 SVG development files.
#   tools/render-picture.sh <in.svg> <out.jpg|out.png> [width]
set -eu
if [ $# -ne 2 ] && [ $# -ne 3 ]; then
    echo "usage: $0 <in.svg> <out.jpg|out.png> [width]" >&2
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
    const QString out = QString::fromLocal8Bit(argv[2]);
    const bool png = out.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    QSize size = svg.defaultSize();
    if (argc > 3)
        size = size.scaled(QString::fromLocal8Bit(argv[3]).toInt(), 1 << 20, Qt::KeepAspectRatio);
    QImage image(size, png ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(png ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    if (!(png ? image.save(out, "PNG") : image.save(out, "JPG", 92))) {
        std::fprintf(stderr, "render: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
CPP
# shellcheck disable=SC2046  # pkg-config's flags are meant to split
g++ -std=c++17 -fPIC -o "$work/render" "$work/render.cpp" $(pkg-config --cflags --libs Qt5Svg Qt5Gui)
QT_QPA_PLATFORM=offscreen "$work/render" "$@"
