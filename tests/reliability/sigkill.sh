#!/usr/bin/env bash
# sigkill.sh: kills a process writing the store with SIGKILL at random moments, then checks that
# the store opens, the progress record reads without a warning, and no value reported saved
# before the kill is lost.
#
#   tests/reliability/sigkill.sh SLIDEGATE [TRIALS] [--control] [--at-write SHIM]
#
# Each trial runs a writer that stores a rising counter under "n" and in the record's "coin",
# one `slidegate prefs set` after another, and reports each value once its write has returned;
# it is killed after a random 20 to 300 ms. TRIALS defaults to 1000. With --control the writer
# reports each value before writing it, as a store that acknowledged writes it had not made
# safe would: the harness must then find losses, which shows that it can.
#
# With --at-write SHIM (the KillAtWrite.cpp library) each write after the first is killed from
# inside, just before its K-th write or sync, K drawn from 1 to 60 per process, so kills land
# on every step of a commit; the first write, which creates the store, runs whole.
set -uo pipefail
slidegate=$1
trials=${2:-1000}
shift $(($# < 2 ? $# : 2))
control=false shim=""
while (($#)); do
  case $1 in
    --control) control=true ;;
    --at-write) shim=$2 && shift ;;
  esac
  shift
done

losses=0 broken=0
for ((trial = 1; trial <= trials; ++trial)); do
  dir=$(mktemp -d)
  setsid bash -c '
    slidegate=$1 dir=$2 control=$3 shim=$4
    store() {
      if [[ -n $shim && -d $dir/data ]]; then
        ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=$shim \
          SLIDEGATE_KILL_AT_WRITE=$((1 + RANDOM % 60)) "$slidegate" prefs set "$@"
      else
        "$slidegate" prefs set "$@"
      fi
    }
    for ((k = 1; ; ++k)); do
      if $control; then echo "$k" >>"$dir/reported"; fi
      store n "$k" --int --data-dir "$dir/data" >/dev/null 2>&1 || exit 1
      store UserData "{\"coin\":$k}" --data-dir "$dir/data" >/dev/null 2>&1 || exit 1
      if ! $control; then echo "$k" >>"$dir/reported"; fi
    done' writer "$slidegate" "$dir" "$control" "$shim" &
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

echo "sigkill: $trials trials, $losses with a reported value lost, $broken with a broken store$([[ -n $shim ]] && echo ', killed at a write')$($control && echo ' (control)')"
if $control; then
  ((losses > 0)) || { echo "sigkill: the control lost nothing: the harness cannot see a loss" >&2; exit 1; }
  exit 0
fi
((losses == 0 && broken == 0))
