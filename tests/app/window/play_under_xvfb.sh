#!/usr/bin/env bash
# play_under_xvfb.sh: the game's window opens on a virtual display, plays 120 frames and quits
# cleanly, its quit hook has saved the progress record, and the window's place is kept.
set -euo pipefail
slidegate=$1
dir=$(mktemp -d)
source "$(dirname "$0")/virtual_display.sh"
trap 'stop_virtual_display; rm -rf "$dir"' EXIT
start_virtual_display "$dir"

# Start from a record that says the game was not left on purpose: only the quit hook marks it.
"$slidegate" prefs set UserData '{"notReload":false}' --data-dir "$dir" >/dev/null
"$slidegate" play --frames 120 --data-dir "$dir"
record=$("$slidegate" record --data-dir "$dir")
if [[ $record != *'"notReload":true'* ]]; then
  echo "expected the quit hook to save notReload=true, found: $record" >&2
  exit 1
fi
if [[ ! -s "$dir/window.txt" ]]; then
  echo "expected the window's place saved in window.txt" >&2
  exit 1
fi
# A second run opens where the first left off and saves the same place again.
before=$(cat "$dir/window.txt")
"$slidegate" play --frames 30 --data-dir "$dir"
if [[ $(cat "$dir/window.txt") != "$before" ]]; then
  echo "the window's place changed between runs: $before -> $(cat "$dir/window.txt")" >&2
  exit 1
fi
