#!/usr/bin/env bash
# sigkill.sh: kills a process writing the store with SIGKILL at random moments, then checks that
# the store opens, the progress record reads without a warning, and no value reported saved
# before the kill is lost.
#
#   tests/reliability/sigkill.sh SLIDEGATE [TRIALS] [--control]
#
# Each trial runs a writer that stores a rising counter under "n" and in the record's "coin",
# one `slidegate prefs set` after another, and reports each value once its write has returned;
# it is killed after a random 20 to 300 ms. TRIALS defaults to 1000. With --control the writer
# reports each value before writing it, as a store that acknowledged writes it had not made
# safe would: the harness must then find losses, which shows that it can.
set -uo pipefail
slidegate=$1
trials=${2:-1000}
control=false
[[ ${3:-} == --control ]] && control=true

losses=0 broken=0
for ((trial = 1; trial <= trials; ++trial)); do
  dir=$(mktemp -d)
  setsid bash -c '
    slidegate=$1 dir=$2 control=$3
    for ((k = 1; ; ++k)); do
      if $control; then echo "$k" >>"$dir/reported"; fi
      "$slidegate" prefs set n "$k" --int --data-dir "$dir/data" >/dev/null 2>&1 || exit 1
      "$slidegate" prefs set UserData "{\"coin\":$k}" --data-dir "$dir/data" >/dev/null 2>&1 || exit 1
      if ! $control; then echo "$k" >>"$dir/reported"; fi
    done' writer "$slidegate" "$dir" "$control" &
  writer=$!
  sleep "0.$(printf '%03d' $((20 + RANDOM % 280)))"
  kill -KILL -- "-$writer" 2>/dev/null
  wait "$writer" 2>/dev/null
  reported=$(tail -n 1 "$dir/reported" 2>/dev/null || echo 0)
  reported=${reported:-0}
  if [[ -d $dir/data ]]; then
    stored=$("$slidegate" prefs get n --data-dir "$dir/data" 2>/dev/null || echo 0)
    record=$("$slidegate" record --data-dir "$dir/data" 2>&1) || broken=$((broken + 1))
    if [[ $record == *warning* ]]; then
      broken=$((broken + 1))
      echo "trial $trial: the record read with a warning: $record" >&2
    fi
    coin=$(sed -n 's/.*"coin":\([0-9]*\).*/\1/p' <<<"$record")
    if ((stored < reported || ${coin:-0} < reported)); then
      losses=$((losses + 1))
    fi
  elif ((reported > 0)); then
    losses=$((losses + 1))
  fi
  rm -rf "$dir"
done

echo "sigkill: $trials trials, $losses with a reported value lost, $broken with a broken store$($control && echo ' (control)')"
if $control; then
  ((losses > 0)) || { echo "sigkill: the control lost nothing: the harness cannot see a loss" >&2; exit 1; }
  exit 0
fi
((losses == 0 && broken == 0))
