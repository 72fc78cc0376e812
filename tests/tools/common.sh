# Sourced by the tool tests: a work folder that goes away, and a verdict.
#   pan-* RERIZUD-PAN
set -u
pan=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/rz-pan-XXXXXX")
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail=0
bad() { echo "$(basename "$0"): $*"; fail=1; }
# same WHAT WANT GOT: says both when they differ
same() {
    [ "$2" = "$3" ] && return 0
    bad "$1"
    echo "--- wanted:"; printf '%s\n' "$2"
    echo "--- got:"; printf '%s\n' "$3"
    return 1
}
