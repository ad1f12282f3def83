#!/bin/sh
# Renders the device picture of the Lirva window (LirvaUniv.svg, our own drawing) into the JPEG that
# the group's resources carry (tools/render-picture.sh).
#   ./draw-picture.sh            (from any folder)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
exec "$here/../../../tools/render-picture.sh" "$here/LirvaUniv.svg" "$here/LirvaUniv.jpg"
