#!/usr/bin/env bash
# tesselwick-cli rom of a full 256 x 128 map for each machine against
# export --format bin of the same map in the same run. The goal: rom at most
# 3 times export. The map uses the built-in sheet's 64 glyph tiles, which fit
# every machine, so rom converts them without --fit.
#
# Usage: bench/cli_rom.sh [build-dir]
# Environment: RUNS (default 15) runs per case; OUT_DIR (default a folder in
# /dev/shm, so the disk is not what is measured).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$root/build}"
cli="$build/bin/tesselwick-cli"
runs="${RUNS:-15}"
[[ -x "$cli" ]] || { echo "build tesselwick-cli first: $cli" >&2; exit 2; }

work=$(mktemp -d "${OUT_DIR:-/dev/shm}/tesselwick-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

awk 'BEGIN { for (r = 0; r < 128; r++) { line = "";
    for (c = 0; c < 256; c++) line = line (c ? "," : "") (c * 7 + r * 13 + (c * r) % 5) % 64
    print line } }' > "$work/full.csv"
"$cli" import "$work/full.csv" -o "$work/full.map" 2>/dev/null

now_us() {
    local now=${EPOCHREALTIME/[^0-9]/}
    echo "$((10#$now))"
}

# Sets children_us to the user and system CPU time of all finished child
# processes, in microseconds.
children_cpu() {
    times > "$work/times"
    children_us=$(awk 'NR == 2 {
        total = 0
        for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); total += t[1] * 60 + t[2] }
        printf "%d\n", total * 1000000 }' "$work/times")
}

# time_case <label> <command...>: appends "wall-us cpu-us".
time_case() {
    local label=$1
    shift
    local start cpu_before end
    children_cpu
    cpu_before=$children_us
    start=$(now_us)
    "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
    end=$(now_us)
    children_cpu
    echo "$((end - start)) $((children_us - cpu_before))" >> "$work/$label.times"
}

median() {
    sort -n -k"$2" "$1" | awk -v col="$2" '{ v[NR] = $col } END { print v[int((NR + 1) / 2)] }'
}

cases=("export bin|export -f bin -o $work/out.bin")
for machine in nes gb msx; do
    cases+=("rom $machine|rom --machine $machine -o $work/out.$machine")
done

# Runs alternate between the cases, so all meet the same load on the machine.
for ((i = 0; i < runs; i++)); do
    for entry in "${cases[@]}"; do
        label=${entry%%|*}
        read -ra arguments <<< "${entry#*|}"
        rm -f "$work"/out*
        time_case "${label// /_}" "$cli" "${arguments[0]}" "$work/full.map" "${arguments[@]:1}"
    done
done
bin_us=$(median "$work/export_bin.times" 1)
bin_cpu=$(median "$work/export_bin.times" 2)
printf '%-14s %9s %8s %9s %8s\n' "full map" "wall ms" "x bin" "cpu ms" "x bin"
for entry in "${cases[@]}"; do
    label=${entry%%|*}
    us=$(median "$work/${label// /_}.times" 1)
    cpu=$(median "$work/${label// /_}.times" 2)
    awk -v name="$label" -v us="$us" -v base="$bin_us" -v cpu="$cpu" -v base_cpu="$bin_cpu" \
        'BEGIN { printf "%-14s %9.1f %7.2fx %9.1f %7.2fx\n", name, us / 1000, us / base,
                 cpu / 1000, cpu / base_cpu }'
done
echo "(median of $runs runs each, alternating; wall clock and user + system CPU; goal: rom <= 3x bin)"
