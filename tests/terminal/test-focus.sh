# The terminal's cursor stands on the element that has the focus, also
# while it is hidden, so that screen readers and Braille displays follow
# it: the opening screen's Enter button, a choice, the next one after Down, an action-bar choice after F10,
# a pull-down item, the choice again after Esc, a push button of the key
# area after F6, the text of a message, and an entry field.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

# focused LABEL TEXT: the screen's text from the cursor's cell on starts
# with TEXT, after at most a few blanks, marks and a choice's number.
focused() {
    local at
    at=$(tmux -L "$sock" display-message -p -t t '#{cursor_x} #{cursor_y}')
    rz_screen | python3 -c '
import re, sys
x, y = map(int, sys.argv[1].split())
want = sys.argv[2]
rows = sys.stdin.read().split("\n")
row = rows[y] if y < len(rows) else ""
rest = row[x:]
m = re.match(r"[ \[\]()o.*=✓☐☒○◉]{0,3}(\d+\.\s+)?", rest)
sys.exit(0 if rest[m.end():].startswith(want) else 1)
' "$at" "$2" && return 0
    echo "$1: the cursor is at $at (column, row), not on '$2'"
    rz_screen | sed -n "$(( ${at#* } + 1 ))p"
    return 1
}

rz_start "$dir"
focused "the opening screen" "Enter" || exit 1
rz_keys Enter
focused "the first choice" "Show another panel" || exit 1
rz_keys Down
focused "Down" "Open a window" || exit 1
rz_keys F10
focused "F10" "File" || exit 1
rz_keys Right
focused "Right on the action bar" "Help" || exit 1
rz_keys Left Down
focused "an open pull-down" "Show another panel" || exit 1
rz_keys Down
focused "the next pull-down item" "Exit" || exit 1
rz_keys Escape
focused "Esc closes the pull-down" "File" || exit 1
rz_keys Escape
focused "Esc leaves the action bar" "Open a window" || exit 1
rz_keys F6
focused "F6 to the key area" "F1=Help" || exit 1
rz_keys F6 Down Down
focused "the fourth choice" "Show a message" || exit 1
rz_keys Enter
focused "a message" "Hello! This is an information message." || exit 1
rz_keys Enter Up Up Up Enter
rz_raw "Ada"
focused "an entry field of another panel, after what was typed" "" || exit 1
rz_keys Left Left Left
focused "the entry field's text" "Ada" || exit 1
rz_keys F3 F3
