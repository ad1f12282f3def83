#!/usr/bin/env bash
# Kalvio in one command:
#   ./kalvio.sh start   install what is missing, build the program, its plug-ins and the
#                       simulated devices (showing the build's progress), start Kalvio beside them
#   ./kalvio.sh test    install what is missing, build (every compiler warning an error), run
#                       every test
#   ./kalvio.sh bench   build and run the benchmarks
#   ./kalvio.sh fuzz [seconds]   build the fuzz targets with clang (libFuzzer, ASan, UBSan) in
#                       build-fuzz/ and run each for the given time (default 60 s)
# KALVIO_SANITIZE=1 ./kalvio.sh test   builds in build-sanitize/ with ASan and UBSan and runs
#                       every test (leaks of Qt's offscreen platform suppressed by tests/lsan.supp)
# KALVIO_JOBS=<n> limits the compile jobs (one per core unless set), KALVIO_TEST_JOBS=<n> the tests run at once
# KALVIO_TEST_LOAD=<n> ./kalvio.sh test   runs the tests beside n busy processes at normal priority
#                       (a busy machine's other work, which does not yield to the tests); they are
#                       stopped when the run ends or is interrupted (scripts/test-load.sh)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
ROOT=$PWD
BUILD=${KALVIO_BUILD_DIR:-$ROOT/build}
JOBS=${KALVIO_JOBS:-$(nproc)}
SANITIZE_FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
EXTRA_CMAKE=()
if [ "${KALVIO_SANITIZE:-0}" = "1" ]; then
  BUILD=${KALVIO_BUILD_DIR:-$ROOT/build-sanitize}
  EXTRA_CMAKE=(-DCMAKE_CXX_FLAGS="$SANITIZE_FLAGS" -DCMAKE_EXE_LINKER_FLAGS="$SANITIZE_FLAGS"
               -DCMAKE_SHARED_LINKER_FLAGS="$SANITIZE_FLAGS" -DCMAKE_MODULE_LINKER_FLAGS="$SANITIZE_FLAGS")
  # The leak check at a program's end scans no dynamic thread-local blocks
  # (intercept_tls_get_addr=0): this compiler's runtime now and then keeps for the main thread a
  # dynamic thread-local range that is no memory at all, and its scan crashes the check ("Tracer
  # caught signal 11", a failed test without any report).
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$ROOT/tests/lsan.supp:print_suppressions=0}
fi

export CCACHE_BASEDIR=/ CCACHE_NOHASHDIR=1 QT_RCC_SOURCE_DATE_OVERRIDE=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}

install_deps() { bash "$ROOT/scripts/install-deps.sh"; }

# build [cmake options...]: configures (with the options given) and builds.
build() {
  local t0=$SECONDS
  cmake -G Ninja -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "${EXTRA_CMAKE[@]}" "$@" >/dev/null
  cmake --build "$BUILD" -j"$JOBS"
  # The manual's pictures of the running program, taken with nothing else building.
  cmake --build "$BUILD" -j"$JOBS" --target kalvio_manuals
  echo "Build wall time: $((SECONDS - t0)) s"
}

# build_program: configures and builds what the program needs to run beside its simulated
# devices (the target kalvio_program; the tests and fuzz targets are the test command's), then
# the operating instructions that Help opens (the target kalvio_manuals, whose pictures are taken
# of the running program once it is built, as the test command does), showing the build's
# progress instead of each step; the steps go to $BUILD/start-build.log, whose errors are shown
# when the build fails.
build_program() {
  local t0=$SECONDS log=$BUILD/start-build.log tty=0 rc=0
  [ -t 1 ] && tty=1
  mkdir -p "$BUILD"
  echo "Building Kalvio, its plug-ins and the simulated devices (the steps go to $log)."
  cmake -G Ninja -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "${EXTRA_CMAKE[@]}" >"$log" 2>&1 || rc=$?
  local target
  for target in kalvio_program kalvio_manuals; do
    [ "$rc" -eq 0 ] || break
    [ "$target" = kalvio_manuals ] && echo "Building the operating instructions (pictures of the running program)."
    NINJA_STATUS='[%f/%t] ' cmake --build "$BUILD" -j"$JOBS" --target "$target" 2>&1 \
      | tee -a "$log" | bash "$ROOT/scripts/build-progress.sh" "$tty" || rc=$?
  done
  if [ "$rc" -ne 0 ]; then
    echo "The build failed. Its errors (all of it is in $log):" >&2
    grep -E -A 4 'error|FAILED|Error' "$log" | head -n 60 >&2 || tail -n 40 "$log" >&2
    exit "$rc"
  fi
  echo "Built in $((SECONDS - t0)) s."
}

case "${1:-}" in
  start)
    install_deps
    build_program
    exec bash "$ROOT/tools/demo.sh" "$BUILD"
    ;;
  test)
    install_deps
    # The tested build lets no compiler warning pass. The sanitizer build keeps them warnings, so
    # warnings that only its instrumentation raises never stop it.
    if [ "${KALVIO_SANITIZE:-0}" = "1" ]; then build -DKALVIO_WERROR=OFF; else build -DKALVIO_WERROR=ON; fi
    # The run's own temporary folder: the tests' runtime folder and their temporary files
    # (TMPDIR) in it; the summary names what the tests left there, and it goes with the run.
    run_tmp=$(mktemp -d)
    export XDG_RUNTIME_DIR=$run_tmp/runtime TMPDIR=$run_tmp/tests
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    mkdir "$TMPDIR"
    export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
    t0=$SECONDS
    rc=0
    # The device and window tests spend most of their time waiting for the simulated devices'
    # answers and the windows' timers (a tenth of the CPU time they take in wall time), so four
    # run per core, and at least twelve: on two cores eight of them keep the cores 60 % busy
    # (KALVIO_TEST_JOBS overrides the count).
    jobs=$(( $(nproc) * 4 ))
    jobs=$(( jobs < 12 ? 12 : jobs ))
    if [ "${KALVIO_SANITIZE:-0}" = "1" ]; then
      # Under the address sanitizer a window test holds over a gigabyte (shadow memory, the
      # quarantine of freed blocks): as many run at once as the free memory holds, 1.5 GB each.
      by_memory=$(( $(awk '/^MemAvailable:/ {print $2}' /proc/meminfo) / (1536 * 1024) ))
      jobs=$(( by_memory < 1 ? 1 : (by_memory < jobs ? by_memory : jobs) ))
    fi
    jobs=${KALVIO_TEST_JOBS:-$jobs}
    # Every test waits for what it needs (a signal, a frame in a simulator's log, a drawn sample),
    # never for a time a busy machine can use up, so a test that fails has found a fault and is
    # not run again. The tests that cannot wait so yet are named here, each with its reason
    # ("name|reason", the name exactly as ctest lists it): only these run a second time after a
    # failed first run, and the summary names every such second run. The sanitizer run retries
    # nothing: a sanitizer's report is a fault whenever it comes.
    retried=(
    )
    if [ "${KALVIO_SANITIZE:-0}" = "1" ]; then retried=(); fi
    source "$ROOT/scripts/test-load.sh"
    source "$ROOT/scripts/test-run.sh"
    load_start "${KALVIO_TEST_LOAD:-0}"
    run_suite "$BUILD" "$jobs" "${retried[@]}" || rc=$?
    load_stop
    report_left "$TMPDIR"
    rm -rf "$run_tmp"
    echo "Test wall time: $((SECONDS - t0)) s"
    exit $rc
    ;;
  bench)
    install_deps
    build
    exec bash "$ROOT/bench/run" "$BUILD"
    ;;
  fuzz)
    seconds=${2:-60}
    bash "$ROOT/scripts/install-deps.sh" --fuzz
    FUZZ_BUILD=${KALVIO_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}
    FUZZ_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g"
    cmake -G Ninja -S "$ROOT" -B "$FUZZ_BUILD" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DKALVIO_FUZZ=ON \
          -DCMAKE_CXX_FLAGS="$FUZZ_FLAGS -fsanitize=fuzzer-no-link" \
          -DCMAKE_EXE_LINKER_FLAGS="$FUZZ_FLAGS" -DCMAKE_SHARED_LINKER_FLAGS="$FUZZ_FLAGS" >/dev/null
    cmake --build "$FUZZ_BUILD" -j"$JOBS" --target kalvio_fuzz_targets
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
    export QT_QPA_PLATFORM=offscreen
    # Side by side, as many at once as the machine has cores; each for the given time or ten
    # million runs, whichever comes first.
    targets=("$FUZZ_BUILD"/fuzz/fuzz_*)
    running=0
    for target in "${targets[@]}"; do
      name=$(basename "$target")
      work="$FUZZ_BUILD/fuzz-work/$name"
      rm -rf "$work"; mkdir -p "$work/corpus" "$work/artifacts"
      cp "$ROOT/tests/fuzz/corpus/$name/"* "$work/corpus/" 2>/dev/null || true
      # An input that takes more than a minute is a hang, kept like a crash.
      "$target" -max_total_time="$seconds" -runs=10000000 -timeout=60 -print_final_stats=1 \
        -artifact_prefix="$work/artifacts/" "$work/corpus" >"$work/log" 2>&1 &
      running=$((running + 1))
      if [ "$running" -ge "$(nproc)" ]; then wait -n || true; running=$((running - 1)); fi
    done
    wait || true
    rc=0
    printf '%-24s %12s %8s %8s %6s\n' target runs crashes coverage slow
    for target in "${targets[@]}"; do
      name=$(basename "$target")
      work="$FUZZ_BUILD/fuzz-work/$name"
      runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || true)
      cov=$(grep -o 'cov: [0-9]*' "$work/log" | tail -n 1 | grep -o '[0-9]*' || true)
      # Crashes, leaks, hangs and memory blow-ups fail the run; a slow input (libFuzzer keeps the
      # slowest it met) is only counted.
      crashes=$(find "$work/artifacts" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
      slow=$(find "$work/artifacts" -type f -name 'slow-unit-*' | wc -l)
      printf '%-24s %12s %8s %8s %6s\n' "$name" "${runs:-?}" "$crashes" "${cov:-?}" "$slow"
      if [ "$crashes" -gt 0 ]; then
        rc=1
        echo "  inputs kept in $work/artifacts; log: $work/log"
      fi
    done
    exit $rc
    ;;
  *)
    echo "usage: $0 start|test|bench|fuzz [seconds]" >&2
    exit 2
    ;;
esac
