#!/usr/bin/env bash
# run.sh: runs each fuzz target for SECONDS from a seed corpus of the shipped files, keeping
# what it learns in BUILD/corpus/NAME; stops at the first crash, which libFuzzer leaves as
# BUILD/crash-* with the input that made it.
#
#   tests/fuzz/run.sh BUILD SECONDS [NAME...]
#
# NAME is one of level, record, remote_config, sim_script (all four when none is given).
set -euo pipefail
build=$1
seconds=$2
shift 2
names=("$@")
((${#names[@]})) || names=(level record remote_config sim_script)
root=$(cd "$(dirname "$0")/../.." && pwd)

seeds() {
  case $1 in
    level) cp "$root"/assets/Levels/*.json "$2" ;;
    record) cp "$root"/tests/fuzz/record-seed.json "$2" ;;
    remote_config) cp "$root"/assets/Config/RemoteServer.json "$2" ;;
    sim_script) cp "$root"/tests/scenarios/*.sim "$2" ;;
  esac
}

# The longest input tried: a level or a script may be long; a stored record (under 1 kB as
# the game writes it) and a server's answer (its 256-key cap fits in 2 kB) need no more
# than 4 kB to reach every check, and longer ones only make each run slower.
max_len() {
  case $1 in
    record | remote_config) echo 4096 ;;
    *) echo 65536 ;;
  esac
}

for name in "${names[@]}"; do
  corpus=$build/corpus/$name
  if [[ ! -d $corpus ]]; then
    mkdir -p "$corpus"
    seeds "$name" "$corpus"
  fi
  echo "fuzz: $name for ${seconds}s"
  rc=0
  (cd "$build" && ./fuzz_"$name" -max_total_time="$seconds" -max_len="$(max_len "$name")" -timeout=10 \
    -rss_limit_mb=4096 -print_final_stats=1 "corpus/$name" >"fuzz-$name.log" 2>&1) || rc=$?
  grep -E '^(stat::number_of_executed_units|SUMMARY)' "$build/fuzz-$name.log" || true
  ((rc == 0)) || { echo "fuzz: $name failed, see $build/fuzz-$name.log" >&2; exit 1; }
done
