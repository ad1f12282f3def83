#!/bin/sh
# Renders the small icons drawn here into the pictures the program's resources carry, at the icon
# box's size and at twice it (name@2x.png, taken on a screen of twice the pixels).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
for name in verticalBar Display_White_Level Display_Black_Level; do
    width=$(sed -n 's/.*<svg [^>]*width="\([0-9]*\)".*/\1/p' "$here/$name.svg")
    "$here/../../../tools/render-picture.sh" "$here/$name.svg" "$here/../icons/$name.png" "$width"
    "$here/../../../tools/render-picture.sh" "$here/$name.svg" "$here/../icons/$name@2x.png" $((width * 2))
done
