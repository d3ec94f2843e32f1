#!/usr/bin/env bash
# Runs every fuzz target of build-fuzz/ at once for FUZZ_SECONDS each (default 60), seeded from content/.
# Any crash, hang (10 s for one input) or sanitizer report fails the run; its input is kept in
# build-fuzz/artifacts/, each target's log in build-fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"
bin=build-fuzz/fuzz
artifacts=build-fuzz/artifacts
logs=build-fuzz/logs
# The targets write each input to a file, and the store syncs every write: on a disk that costs the store
# target most of its time, in memory nothing (when there is room: a container's may be 64 MB).
if [ -w /dev/shm ] && [ "$(df -Pk /dev/shm | awk 'NR == 2 { print $4 }')" -gt 1048576 ]; then
  export TMPDIR=/dev/shm
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
mkdir -p "$artifacts" "$logs"

seed() { # target files...
  local target="$1"
  shift
  mkdir -p "$work/seed/$target" "$work/corpus/$target"
  cp "$@" "$work/seed/$target/"
}
seed scene content/scenes/*.json
seed template content/templates/*.json
seed controller content/controllers/*.json
seed input_map content/input/*.json
seed sound_list content/audio/clips.json
# A store as the game writes it, with each type of value.
build-fuzz/brannok-sim --content content --data-dir "$work/made-store" --frames 0 \
  --set _soulPointsTotal=int:120 --set _sfx=bool:true --set _brannokMoveSpeed=float:6.5 \
  --set CurrentLevel=string:"Chapter 1-2" --set _spawn=vec2:1.5,-2 >/dev/null
seed store "$work/made-store/store.db"

export TMPDIR="$work/tmp" # the targets' own folders go with the rest
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
targets=(scene template controller input_map sound_list store)
pids=()
for t in "${targets[@]}"; do
  "$bin/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -artifact_prefix="$artifacts/$t-" -print_final_stats=1 \
    "$work/corpus/$t" "$work/seed/$t" >"$logs/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$t.log" | grep -o '[0-9]*$' || echo "?")
    corpus=$(grep -o 'DONE .* corp: [0-9]*' "$logs/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz_$t: $runs inputs in ${seconds} s, corpus of $corpus, no fault"
  else
    failed=1
    echo "fuzz_$t: FAULT (input kept in $artifacts/)"
    tail -n 40 "$logs/$t.log"
  fi
done
exit "$failed"
