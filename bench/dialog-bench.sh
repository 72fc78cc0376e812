#!/usr/bin/env bash
# Dialog manager figures: instructions per dialog cycle (callgrind over a
# headless script of 10,000 keys on a panel with 30 fields, a 100-line text
# area and a spreadsheet), terminal bytes per cursor move in the terminal
# backend, and the same figures for dialog(1) moving through a 20-item menu
# under a pseudo-terminal.
#
#   bench/dialog-bench.sh BUILD-DIR
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
rerizud=$(cd "$build" && pwd)/rerizud
pan=$(cd "$build" && pwd)/rerizud-pan
ptybench=${PTYBENCH:-/work/shared/tools/ptybench.py}
work=$(mktemp -d "${TMPDIR:-/tmp}/rz-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

"$pan" build "$here/dialog/panels" -o "$work/RERIZUD.PAN" > /dev/null

# A mix of the keys people use most: cursor moves, Tab, paging, typing.
script() { # script KEYS
    local n=$1 i=0
    echo "key Enter"
    local cycle=(Down Down Tab Right Left Up PgDn PgUp Backtab Down)
    while [ $i -lt "$n" ]; do
        case ${cycle[$((i % 10))]} in
        Backtab) echo "key Shift+Tab" ;;
        *) echo "key ${cycle[$((i % 10))]}" ;;
        esac
        i=$((i + 1))
    done
}
script 0 > "$work/s0"
script 10000 > "$work/s10000"

instructions() { # instructions SCRIPT
    (cd "$work" && RERIZUD_SCRIPT="$1" RERIZUD_MODE=0x0200 RERIZUD_DUMP=/dev/null \
        valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" \
        "$rerizud" > /dev/null 2>&1 || true)
    awk '/^summary:/ { print $2 }' "$work/cg.out"
}
base=$(instructions "$work/s0")
full=$(instructions "$work/s10000")
echo "rerizud: instructions, start-up and one key: $base"
echo "rerizud: instructions per dialog cycle: $(( (full - base) / 10000 ))"

# figures FIRST: a ptybench report read from standard input, over the 38
# cursor moves from key FIRST on.
figures() {
    python3 -c '
import json, sys
r = json.load(sys.stdin)
first = int(sys.argv[1])
kb = r["key_bytes"][first:first + 38]
print("  bytes per cursor move: median %s, max %s; response ms median %s" %
      (sorted(kb)[len(kb) // 2], max(kb), r["key_response_ms"]["median"]))
print("  first screen: %s bytes in %s s; peak memory %s kB; cpu %s s" %
      (r["first_screen_bytes"], r["first_screen_s"], r["vmhwm_kb"], r["cpu_s"]))' "$1"
}

moves="Enter,Down*19,Up*19"
echo "rerizud: terminal, 19 moves down and up:"
# Key 0 is the Enter that opens the panel.
(cd "$work" && RERIZUD_MODE=0x0200 python3 "$ptybench" --keys "$moves,F3" \
    --quiet-ms 300 -- "$rerizud") | figures 1

if command -v dialog > /dev/null; then
    items=()
    for i in $(seq 1 20); do items+=("$i" "Menu item $i"); done
    echo "dialog(1): menu of 20 items, 19 moves down and up:"
    python3 "$ptybench" --keys "Down*19,Up*19,Esc" --quiet-ms 300 -- \
        dialog --menu "Pick one" 25 60 20 "${items[@]}" | figures 0
fi
