#!/usr/bin/env bash
# Busy processes beside the tests, as a busy machine's other work runs beside them: each spins on
# one core at the priority of the shell that started it (the tests' own) and never yields to them.
#
#   scripts/test-load.sh <n> -- <command> [arguments...]
#       starts n busy processes, runs the command beside them, stops them when the command ends,
#       also when the run is interrupted (Ctrl+C, a TERM to this script), and exits with the
#       command's status; for example
#       scripts/test-load.sh 30 -- ctest --test-dir build -R tst_dov_device --repeat until-fail:10
#
# Sourced (kalvio.sh does), it gives:
#   load_start <n>        starts the busy processes; they are stopped when the shell exits
#   load_exec <command>   runs the command and returns its status; an INT or TERM meanwhile goes on
#                         to the command, and once it has ended the busy processes are stopped and
#                         the shell exits
#   load_stop             stops the busy processes

LOAD_PIDS=()
LOAD_COMMAND=
LOAD_SIGNAL=

load_stop() {
  local pid
  for pid in "${LOAD_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${LOAD_PIDS[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  [ "${#LOAD_PIDS[@]}" -eq 0 ] || echo "Load: the ${#LOAD_PIDS[@]} busy processes stopped"
  LOAD_PIDS=()
}

load_start() {
  local n=$1 i
  case "$n" in
    ''|*[!0-9]*) echo "test-load: the load must be a whole number of processes, not '$n'" >&2; return 2 ;;
  esac
  trap load_stop EXIT
  [ "$n" -gt 0 ] || return 0
  for ((i = 0; i < n; ++i)); do
    # Each also ends by itself once this shell is gone, even killed with SIGKILL: it looks every
    # hundred thousand rounds.
    sh -c 'while kill -0 "$1" 2>/dev/null; do i=0; while [ $i -lt 100000 ]; do i=$((i + 1)); done; done' \
      sh $$ </dev/null >/dev/null 2>&1 &
    LOAD_PIDS+=($!)
  done
  echo "Load: $n busy processes beside the tests"
}

load_forward() {
  LOAD_SIGNAL=$1
  [ -n "$LOAD_COMMAND" ] && kill "-$1" "$LOAD_COMMAND" 2>/dev/null
  return 0
}

load_exec() {
  local rc=0
  # Started apart so that this shell hears an INT or TERM at once (a command in the foreground
  # would hold the signal back until it ends); the command still takes Ctrl+C as it would in
  # the foreground.
  ( trap - INT QUIT; exec "$@" ) &
  LOAD_COMMAND=$!
  trap 'load_forward INT' INT
  trap 'load_forward TERM' TERM
  wait "$LOAD_COMMAND" || rc=$?
  # A signal ends the wait, not the command: wait for its end.
  while kill -0 "$LOAD_COMMAND" 2>/dev/null; do
    rc=0
    wait "$LOAD_COMMAND" || rc=$?
  done
  LOAD_COMMAND=
  trap - INT TERM
  if [ -n "$LOAD_SIGNAL" ]; then
    load_stop
    echo "Interrupted ($LOAD_SIGNAL)" >&2
    [ "$LOAD_SIGNAL" = INT ] && exit 130
    exit 143
  fi
  return $rc
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -uo pipefail
  if [ $# -lt 3 ] || [ "$2" != "--" ]; then
    echo "usage: $0 <n> -- <command> [arguments...]" >&2
    exit 2
  fi
  n=$1
  shift 2
  load_start "$n" || exit $?
  rc=0
  load_exec "$@" || rc=$?
  load_stop
  exit $rc
fi
