# In a terminal larger than 80 x 25 the screen sits in the middle, with a
# quiet backdrop around it; pointer reports are translated into screen
# cells; a resize centres it again, and a terminal too small says so.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

printf 'key Enter\ndump\n' > "$dir/start.script"
printf 'key Enter\nclick 11 22\ndump\n' > "$dir/click.script"
want_start=$(rz_headless "$dir" "$dir/start.script")
want_click=$(rz_headless "$dir" "$dir/click.script")

# centred_screen TOP LEFT: the 25 rows of 80 cells at that place.
centred_screen() {
    tmux -L "$sock" capture-pane -p -t t | python3 -c '
import sys
top, left = int(sys.argv[1]), int(sys.argv[2])
rows = sys.stdin.buffer.read().decode().split("\n")[top:top + 25]
for r in rows:
    print(r[left:left + 80].rstrip())' "$1" "$2"
}
# backdrop TOP LEFT: every cell outside the screen holds the pattern.
backdrop() {
    tmux -L "$sock" capture-pane -p -t t | python3 -c '
import sys
top, left = int(sys.argv[1]), int(sys.argv[2])
rows = sys.stdin.buffer.read().decode().splitlines()
width = len(rows[0])
for i, r in enumerate(rows):
    outside = r if i < top or i >= top + 25 else r[:left] + r[left + 80:]
    if len(r) != width or set(outside) != {"\u2591"}:
        sys.exit("row %d is no backdrop around the screen: %r" % (i, r))' "$1" "$2"
}

sock=rz-term-$$-$RANDOM
tmux -L "$sock" -f /dev/null new-session -d -s t -x 120 -y 40 \
    "cd '$dir' && LANG=C.UTF-8 LC_ALL=C.UTF-8 '$RERIZUD'; echo \$? > '$dir/.rc'; sleep 60"
tmux -L "$sock" set-option -t t -g status off >/dev/null
rz_settle
rz_keys Enter
# 120 x 40: rows 7 to 31, columns 20 to 99.
rz_same "START centred" "$want_start" "$(centred_screen 7 20)" || exit 1
backdrop 7 20 || exit 1
# A click on the first choice, at screen row 11 column 22.
rz_raw $'\e[<0;43;19M\e[<0;43;19m'
rz_same "click centred" "$want_click" "$(centred_screen 7 20)" || exit 1

# Smaller, still larger than the screen: centred again.
tmux -L "$sock" resize-window -t t -x 100 -y 30
rz_settle
rz_same "resized to 100 x 30" "$want_click" "$(centred_screen 2 10)" || exit 1
backdrop 2 10 || exit 1
# Too small: it says so; larger again: the screen comes back.
tmux -L "$sock" resize-window -t t -x 70 -y 20
rz_settle
rz_screen | grep -q "needs a terminal of at least 80 x 25" ||
    { echo "a terminal of 70 x 20 is not told it is too small"; rz_screen; exit 1; }
tmux -L "$sock" resize-window -t t -x 120 -y 40
rz_settle
rz_same "grown again" "$want_click" "$(centred_screen 7 20)" || exit 1
