#!/usr/bin/env bash
# The test command's run of the suite (sourced by kalvio.sh; needs scripts/test-load.sh sourced):
#
#   run_suite <build folder> <jobs> [<name>|<reason> ...]
#
# runs every test of the build folder once, <jobs> at a time. A test fails the run when it fails,
# unless it is one of those named after the jobs ("<name>|<reason>", the name exactly as ctest
# lists it): such a test, and only such a test, runs a second time, and then fails the run only
# when it fails again. The summary names every second run with its reason and its outcome.
# Returns 0 when every test passed (at its first run, or a named one at its second).
#
#   report_left <folder>
#
# names in the summary what the tests left in <folder>, the temporary folder (TMPDIR) they ran
# with: a folder a test program makes is named after the program ("tst_x-XXXXXX"). It fails
# nothing, as a test ended by its time-out cannot clean up after itself.
#
#   report_failures <build folder>
#
# repeats, after the suite's own output, the lines that say where each failed test function
# failed (its FAIL! line and its location, a fatal message, a sanitizer's report line), at most
# forty: a run's record is often kept only by its end, which the failed tests' full output
# pushes them out of.

run_suite() {
  local build=$1 jobs=$2
  shift 2
  local retried=("$@")
  local failed_log=$build/Testing/Temporary/LastTestsFailed.log
  local rc=0 line name reason entry pattern outcome
  local second=() summary=()
  rm -f "$failed_log"
  load_exec ctest --test-dir "$build" -j"$jobs" --output-on-failure || rc=$?
  if [ "$rc" -ne 0 ]; then report_failures "$build"; fi
  if [ "$rc" -ne 0 ] && [ -f "$failed_log" ] && [ "${#retried[@]}" -gt 0 ]; then
    rc=0
    while IFS= read -r line; do
      name=${line#*:}
      reason=
      for entry in "${retried[@]}"; do
        [ "${entry%%|*}" = "$name" ] && reason=${entry#*|}
      done
      if [ -n "$reason" ]; then
        second+=("$name|$reason")
      else
        rc=1
      fi
    done <"$failed_log"
  fi
  for entry in "${second[@]}"; do
    name=${entry%%|*}
    # The name as a pattern that matches it alone.
    pattern=$(printf '%s' "$name" | sed 's/[][\\.^$*+?(){}|]/\\&/g')
    outcome="passed at its second run"
    load_exec ctest --test-dir "$build" --output-on-failure -R "^${pattern}\$" || { outcome="failed again"; rc=1; }
    summary+=("  $name: failed at its first run, $outcome (run again because: ${entry#*|})")
  done
  if [ "${#second[@]}" -gt 0 ]; then
    echo "Tests run a second time: ${#second[@]}"
    printf '%s\n' "${summary[@]}"
  else
    echo "Tests run a second time: none"
  fi
  return $rc
}

report_failures() {
  local log=$1/Testing/Temporary/LastTest.log
  [ -f "$log" ] || return 0
  echo "Where the failed tests failed:"
  grep -E -A1 '^(FAIL!  :|QFATAL :)|ERROR: (Address|Leak|Undefined)Sanitizer|runtime error:' "$log" \
    | grep -v '^--$' | head -40 | sed 's/^/  /' || true
  # A failed test program whose output has no totals was ended from outside (its time-out, a
  # signal): the line it printed last says where it stood.
  awk '
    /^[0-9]+\/[0-9]+ Test: / { name = $3; totals = 0; last = ""; inside = 0; next }
    /^Output:$/ { inside = 1; next }
    inside && /^<end of output>$/ { inside = 0; next }
    inside && /^Totals: / { totals = 1 }
    inside && NF && $0 !~ /^-+$/ { last = $0; next }
    /^Test time = / { seconds = $4 }
    /^Test Failed\.$/ && name != "" && !totals {
      printf "  %s: no totals, ended after %s s; its last line: %s\n", name, seconds, substr(last, 1, 200)
      name = ""
    }
  ' "$log" | head -10 || true
}

report_left() {
  local folder=$1
  local left=()
  mapfile -t left < <(find "$folder" -mindepth 1 -maxdepth 1 -printf '%f\n' 2>/dev/null | sort)
  if [ "${#left[@]}" -gt 0 ]; then
    echo "Left in the temporary folder by the tests: ${#left[@]}"
    printf '  %s\n' "${left[@]}"
  else
    echo "Left in the temporary folder by the tests: none"
  fi
}
