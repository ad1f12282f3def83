#!/bin/sh
# Renders the window's device picture (UlvarSmall.svg, our own drawing) into the JPEG its resources
# carry (tools/render-picture.sh).
#   ./draw-picture.sh            (from any folder)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../../../tools/render-picture.sh" "$here/UlvarSmall.svg" "$here/UlvarSmall.jpg"
