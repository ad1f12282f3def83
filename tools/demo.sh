#!/usr/bin/env bash
# Starts Kalvio from the build folder given as $1 (its program folder is $1/bin) together with the
# simulated devices, so a search finds something on a machine without sensors:
#  - a simulated IO-Link master with a sensor on a pseudo-terminal (listed through KALVIO_EXTRA_PORTS);
#  - a simulated slash-framed serial sensor (the colour sensor; KALVIO_DEMO_SERIAL_DEVICE picks
#    another device file of that engine) on a pseudo-terminal of its own;
#  - a simulated register sensor (KALVIO_DEMO_REGISTER_DEVICE picks another device file of that
#    engine) on a pseudo-terminal of its own;
#  - a simulated Folvarr byte-protocol sensor (KALVIO_DEMO_FOLVARR_DEVICE picks another device file
#    of that engine) on a pseudo-terminal of its own;
#  - a simulated USB NFC reader with a roller sensor's tag (KALVIO_DEMO_NFC_DEVICE picks another
#    device file of that engine) on a pseudo-terminal of its own;
#  - when this user may create a network namespace, Kalvio runs inside one of its own with a veth
#    pair (10.200.79.0/24) and a simulated networked sensor answering the UDP discovery there and
#    its TCP command protocol at the address it reports (10.200.79.50:3000).
# The simulated devices' ports are printed last, just before Kalvio starts. Without a display
# Kalvio runs under Xvfb, where nobody sees it (one line says so and names the display). KALVIO_DEMO_DEVICE picks any device file in place of its
# engine's default one.
set -euo pipefail
BUILD=$(readlink -f "${1:?build folder}")
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=$BUILD/bin
SIM_IOLINK=$BUILD/tools/kalvio-sim-iolink
SIM_KORA=$BUILD/tools/kalvio-sim-kora
SIM_DOV=$BUILD/tools/kalvio-sim-dov
SIM_SLASH=$BUILD/tools/kalvio-sim-slash
SIM_NFC=$BUILD/tools/kalvio-sim-nfc
SIM_AMSEL=$BUILD/tools/kalvio-sim-amsel
SIM_FOLVARR=$BUILD/tools/kalvio-sim-folvarr
DEVICES=$ROOT/tools/sim/devices
FOLVARR_DEVICE=${KALVIO_DEMO_FOLVARR_DEVICE:-$DEVICES/folvar-type6.json}
REGISTER_DEVICE=${KALVIO_DEMO_REGISTER_DEVICE:-$DEVICES/amsel-plain.json}
SERIAL_DEVICE=${KALVIO_DEMO_SERIAL_DEVICE:-$DEVICES/fenno-colour.json}
NFC_DEVICE=${KALVIO_DEMO_NFC_DEVICE:-$DEVICES/torna-roller.json}
TCP_DEVICE=$DEVICES/dov-tesk.json
DEVICE=$(ls "$DEVICES"/eskar-*.json 2>/dev/null | head -n 1 || true)
[ -n "$DEVICE" ] || DEVICE=$DEVICES/iolink-generic.json

# KALVIO_DEMO_DEVICE names any device file (a path, or a file of tools/sim/devices with or without
# ".json"); it takes the place of the default device of the engine that speaks its protocol.
# KALVIO_DEMO_ARGS are handed to that engine (for example --model "PLD 30-S" or --firmware 8A).
CHOSEN=""
if [ -n "${KALVIO_DEMO_DEVICE:-}" ]; then
  CHOSEN=$KALVIO_DEMO_DEVICE
  [ -f "$CHOSEN" ] || CHOSEN=$DEVICES/${CHOSEN%.json}.json
  if [ ! -f "$CHOSEN" ]; then
    echo "No device file $KALVIO_DEMO_DEVICE (the files are in $DEVICES)." >&2
    exit 2
  fi
  CHOSEN=$(readlink -f "$CHOSEN")
  protocol=$(grep -o '"protocol" *: *"[a-z]*"' "$CHOSEN" | head -n 1 | sed 's/.*"\([a-z]*\)"$/\1/' || true)
  if [ -z "$protocol" ] && grep -q '"identificationSize"' "$CHOSEN"; then protocol=folvarr; fi
  case "$protocol" in
    slash) SERIAL_DEVICE=$CHOSEN ;;
    amsel) REGISTER_DEVICE=$CHOSEN ;;
    nfc) NFC_DEVICE=$CHOSEN ;;
    folvarr) FOLVARR_DEVICE=$CHOSEN ;;
    dov) TCP_DEVICE=$CHOSEN ;;
    kora) echo "$(basename "$CHOSEN") is the discovery's answer; it always runs beside the networked sensor." >&2 ;;
    *) DEVICE=$CHOSEN ;;
  esac
fi
EXTRA_ARGS=()
# xargs splits them as a shell would (quotes keep "PLD 30-S" one argument) without running anything.
if [ -n "${KALVIO_DEMO_ARGS:-}" ]; then
  mapfile -d '' -t EXTRA_ARGS < <(printf '%s' "$KALVIO_DEMO_ARGS" | xargs printf '%s\0')
fi
# args_for DEVICE-FILE: the extra arguments when this is the chosen device.
args_for() { [ "$1" = "$CHOSEN" ] && [ ${#EXTRA_ARGS[@]} -gt 0 ] && printf '%s\0' "${EXTRA_ARGS[@]}"; return 0; }

WORK=$(mktemp -d)
# Qt asks for the user's runtime folder; without one it says so after the ports.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$WORK/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
SERIAL_PIDS=()
# What was started, told once everything runs: "<what>|<port>|<device file>".
STARTED=()
cleanup() {
  [ -n "${SIM_PID:-}" ] && kill "$SIM_PID" 2>/dev/null || true
  # The virtual display's holder ended: xvfb-run then stops the display itself.
  [ -n "${DISPLAY_HOLDER:-}" ] && kill "$DISPLAY_HOLDER" 2>/dev/null && wait "$DISPLAY_RUN" 2>/dev/null || true
  for pid in "${SERIAL_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT
trap "exit 130" INT TERM

if [ -x "$SIM_IOLINK" ]; then
  mkfifo "$WORK/sim.out"
  mapfile -d '' -t args < <(args_for "$DEVICE")
  "$SIM_IOLINK" --device "$DEVICE" "${args[@]}" > "$WORK/sim.out" 2> "$WORK/sim.log" &
  SIM_PID=$!
  exec 3< "$WORK/sim.out"
  if read -r -t 10 PTY <&3; then
    cat <&3 > "$WORK/sim-frames.log" &
    export KALVIO_EXTRA_PORTS="$PTY=FTDI${KALVIO_EXTRA_PORTS:+,$KALVIO_EXTRA_PORTS}"
    STARTED+=("IO-Link master|$PTY|$(basename "$DEVICE")")
  else
    echo "The simulated IO-Link master did not start; Kalvio starts without it." >&2
  fi
fi

# start_serial_sim NAME PROGRAM DEVICE-FILE: a simulated serial device on a pseudo-terminal of its
# own, its port listed through KALVIO_EXTRA_PORTS; its pid in SERIAL_PIDS.
start_serial_sim() {
  local name=$1 program=$2 device=$3 fd pty args
  shift 3  # what is left: further arguments of the simulator
  [ -x "$program" ] || return 0
  mkfifo "$WORK/$name.out"
  mapfile -d '' -t args < <(args_for "$device")
  "$program" --device "$device" "${args[@]}" "$@" > "$WORK/$name.out" 2> "$WORK/$name.log" &
  SERIAL_PIDS+=($!)
  exec {fd}< "$WORK/$name.out"
  if read -r -t 10 pty <&"$fd"; then
    cat <&"$fd" > "$WORK/$name-frames.log" &
    export KALVIO_EXTRA_PORTS="${KALVIO_EXTRA_PORTS:+$KALVIO_EXTRA_PORTS,}$pty"
    STARTED+=("$name|$pty|$(basename "$device")")
  else
    echo "The simulated $name did not start; Kalvio starts without it." >&2
  fi
}
start_serial_sim "serial sensor" "$SIM_SLASH" "$SERIAL_DEVICE"
start_serial_sim "NFC reader" "$SIM_NFC" "$NFC_DEVICE"
# The register sensor sends its output mode's frames by itself, as a sensor does.
start_serial_sim "register sensor" "$SIM_AMSEL" "$REGISTER_DEVICE" --stream 50
start_serial_sim "Folvarr sensor" "$SIM_FOLVARR" "$FOLVARR_DEVICE"

RUN=("$BIN/Kalvio")
NO_DISPLAY=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  NO_DISPLAY=1
  # The virtual display is started before Kalvio, so the start can name the display it picked:
  # xvfb-run holds it (with its key in $WORK/Xauthority) until the holder it runs is ended.
  mkfifo "$WORK/display"
  exec {display_fd}<>"$WORK/display"
  xvfb-run -a -f "$WORK/Xauthority" -s "-screen 0 1280x1024x24" \
    sh -c 'echo "$DISPLAY $$" > "$1"; exec sleep infinity' sh "$WORK/display" &
  DISPLAY_RUN=$!
  if ! read -r -t 30 VIRTUAL_DISPLAY DISPLAY_HOLDER <&"$display_fd"; then
    echo "The virtual display (Xvfb) did not start; Kalvio cannot start without a display." >&2
    exit 1
  fi
  export DISPLAY=$VIRTUAL_DISPLAY XAUTHORITY=$WORK/Xauthority
fi
NETWORKED=0
if [ -x "$SIM_KORA" ] && command -v ip >/dev/null && unshare --net true 2>/dev/null; then
  NETWORKED=1
fi

echo
if [ "$NO_DISPLAY" = 1 ]; then
  echo "No display: Kalvio runs on the virtual display $DISPLAY (Xvfb) that nobody can see (a picture of it: DISPLAY=$DISPLAY XAUTHORITY=$XAUTHORITY import -window root kalvio.png); to see it, run ./kalvio.sh start on a desktop, or with DISPLAY set to an X server such as a VNC server's (for example DISPLAY=:1)."
fi
# model_of DEVICE-FILE: the model to open for a device file, as the README's table names it.
model_of() {
  grep -o "\`$1\`: \"[^\"]*\"" "$ROOT/README.md" 2>/dev/null | head -n 1 | sed 's/.*: "\(.*\)"$/\1/' || true
}
# The devices, last and plainly: their ports and the models to open.
echo "Kalvio is starting (Ctrl+C ends it and the simulated sensors). To reach a simulated sensor in Kalvio:"
echo "in the Detected Devices dock (File -> Detect Devices shows it) press Start Searching, then double-click the"
echo "sensor found; or File -> Connect to Device, type the model into the device tree's search, double-click it"
echo "and pick the port in the window's port list:"
for entry in "${STARTED[@]}"; do
  IFS='|' read -r what port file <<<"$entry"
  printf '  %-17s %-13s %-22s %s\n' "$what" "$port" "$file" "$(model_of "$file")"
done
if [ "$NETWORKED" = 1 ]; then
  printf '  %-17s %-13s %-22s %s\n' "networked sensor" "10.200.79.50" "$(basename "$TCP_DEVICE")" "$(model_of "$(basename "$TCP_DEVICE")") (found by a search)"
fi

if [ "$NETWORKED" = 1 ]; then
  unshare --net bash -c '
    ip link set lo up && ip link add kv0 type veth peer name kv1 &&
    ip addr add 10.200.79.1/24 broadcast + dev kv0 && ip addr add 10.200.79.2/24 broadcast + dev kv1 &&
    ip link set kv0 up && ip link set kv1 up || exit 1
    "$0" --device "$1" >/dev/null 2>&1 & KORA=$!
    # The found sensor also answers its command protocol at the address it reports.
    SENSOR=""
    if [ -x "$2" ] && ip addr add 10.200.79.50/24 dev kv1 2>/dev/null; then
      "$2" --device "$3" --address 10.200.79.50 >/dev/null 2>&1 & SENSOR=$!
    fi
    shift 3
    "$@"; rc=$?; kill $KORA $SENSOR 2>/dev/null; exit $rc' "$SIM_KORA" "$DEVICES/kora-tesk.json" \
    "$SIM_DOV" "$TCP_DEVICE" "${RUN[@]}"
  exit $?
fi
"${RUN[@]}"
