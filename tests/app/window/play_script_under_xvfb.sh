#!/usr/bin/env bash
# play_script_under_xvfb.sh: a runner's script plays in the window on a virtual display with the
# flags of its args line; a passing script exits 0, a failing one exits 1 and names the line.
set -euo pipefail
slidegate=$1
cd "$2"  # the scripts' args lines name files from the repository root
dir=$(mktemp -d)
source "$(dirname "$0")/virtual_display.sh"
trap 'stop_virtual_display; rm -rf "$dir"' EXIT
start_virtual_display "$dir"

"$slidegate" play --script tests/scenarios/level2_solution.sim --frames 5 \
  >/dev/null 2>"$dir/pass.err"
if ! grep -q "every expectation held" "$dir/pass.err"; then
  echo "expected the passing script to say so, found:" >&2
  cat "$dir/pass.err" >&2
  exit 1
fi

cat >"$dir/fails.sim" <<'SIM'
# args: --set mapLevel=1
swipe right
settle
expect /state == "Won"
SIM
status=0
"$slidegate" play --script "$dir/fails.sim" --frames 5 >/dev/null 2>"$dir/fail.err" ||
  status=$?
if [[ $status != 1 ]] || ! grep -q 'fails.sim:4: expect /state == "Won"' "$dir/fail.err" ||
  ! grep -q "an expectation failed" "$dir/fail.err"; then
  echo "expected the failing script to exit 1 and name its line, got $status:" >&2
  cat "$dir/fail.err" >&2
  exit 1
fi
