#!/usr/bin/env bash
# Kalvio in one command:
#   ./kalvio.sh start   install what is missing, build, start Kalvio
#   ./kalvio.sh test    install what is missing, build, run every test
#   ./kalvio.sh bench   build and run the benchmarks
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
ROOT=$PWD
BUILD=${KALVIO_BUILD_DIR:-$ROOT/build}

export CCACHE_BASEDIR=/ CCACHE_NOHASHDIR=1 QT_RCC_SOURCE_DATE_OVERRIDE=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}

install_deps() { bash "$ROOT/scripts/install-deps.sh"; }

build() {
  local t0=$SECONDS
  cmake -G Ninja -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
  cmake --build "$BUILD" -j"$(nproc)"
  echo "Build wall time: $((SECONDS - t0)) s"
}

case "${1:-}" in
  start)
    install_deps
    build
    exec bash "$ROOT/tools/demo.sh" "$BUILD"
    ;;
  test)
    install_deps
    build
    export XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
    t0=$SECONDS
    rc=0
    (cd "$BUILD" && ctest -j"$(nproc)" --output-on-failure) || rc=$?
    echo "Test wall time: $((SECONDS - t0)) s"
    exit $rc
    ;;
  bench)
    install_deps
    build
    exec bash "$ROOT/bench/run" "$BUILD"
    ;;
  *)
    echo "usage: $0 start|test|bench" >&2
    exit 2
    ;;
esac
