#!/usr/bin/env bash
# rerizud beside dialog and whiptail on the same 20-item menu and the same
# keys, in one run, and the terminal bytes of further rerizud operations;
# bench/terminal/compare.py says how each figure is measured. The figures
# also go to BUILD-DIR/compare.json.
#
#   bench/compare.sh BUILD-DIR
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
exec "$python" "$here/terminal/compare.py" "$build" --json "$build/compare.json"
