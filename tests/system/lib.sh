# Shared helpers of the tests of rerizud as a program of the system: a
# fresh folder, libraries packed from members written on the fly, and
# checks that say what differs.
#
# The caller sets RERIZUD and RZPAN to the programs under test.

# rz_fresh: $work, a fresh folder removed when the test ends; no setting
# of the caller's reaches the programs.
rz_fresh() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/rz-system-XXXXXX")
    trap 'rm -rf "$work"' EXIT
    unset RERIZUD_MODE RERIZUD_SCRIPT RERIZUD_DUMP RERIZUD_LIBRARY NO_COLOR
    fail=0
}

# rz_pack DIR FILE MEMBER TEXT [MEMBER TEXT...]: writes the members into
# DIR and packs them into the library FILE.
rz_pack() {
    local dir=$1 file=$2
    shift 2
    mkdir -p "$dir" "$(dirname "$file")"
    while [ $# -ge 2 ]; do
        printf '%s' "$2" > "$dir/$1"
        shift 2
    done
    "$RZPAN" build "$dir" -o "$file" > /dev/null || { echo "cannot pack $dir"; exit 1; }
}

# rz_same WHAT EXPECTED ACTUAL: complains, showing both, when they differ.
rz_same() {
    if [ "$2" != "$3" ]; then
        printf '%s:\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
        fail=1
    fi
}

# rz_has WHAT TEXT PATTERN: complains when the fixed pattern is not in TEXT.
rz_has() {
    if ! grep -qF -- "$3" <<< "$2"; then
        printf '%s: no "%s" in:\n%s\n' "$1" "$3" "$2"
        fail=1
    fi
}
