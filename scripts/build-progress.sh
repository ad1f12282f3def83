#!/usr/bin/env bash
# build-progress.sh TTY: reads a Ninja build's output (NINJA_STATUS='[%f/%t] ') from standard
# input and shows how far the build is instead of every step. On a terminal (TTY 1) one line is
# rewritten in place; otherwise a line is printed at every tenth of the steps. Lines that are
# not steps (compiler messages) are left to the build's log.
set -euo pipefail
awk -v tty="${1:-0}" '
  function show(done, total,   percent) {
    percent = int(100 * done / total)
    if (tty == 1) {
      printf "\rBuilding: %3d %% (%d of %d steps)", percent, done, total
      fflush()
      shown = 1
    } else if (percent >= next_shown) {
      printf "Building: %3d %% (%d of %d steps)\n", percent, done, total
      fflush()
      next_shown = (int(percent / 10) + 1) * 10
    }
  }
  BEGIN { next_shown = 0; shown = 0 }
  match($0, /^\[[0-9]+\/[0-9]+\] /) {
    split(substr($0, 2, RLENGTH - 3), count, "/")
    # "[0/2] Re-checking globbed directories..." comes before any step.
    if (count[2] > 0 && count[1] > 0)
      show(count[1] + 0, count[2] + 0)
    next
  }
  /^ninja: no work to do/ { nothing = 1 }
  END {
    if (shown)
      printf "\n"
    if (nothing)
      print "Building: nothing to do, everything is up to date."
  }
'
