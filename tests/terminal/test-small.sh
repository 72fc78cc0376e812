# Started in a terminal of 80 x 24 (the size many terminals open at, and
# all a VT100 has), the program says it needs 80 x 25 and that Ctrl+C ends
# it. Keys act on nothing unseen: grown to 80 x 25 the screen is the one
# before them. Small again, Ctrl+C ends the program as the terminal's
# interrupt would, with the terminal given back.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

printf 'dump\n' > "$dir/none.script"
want_none=$(rz_headless "$dir" "$dir/none.script")

sock=rz-term-$$-$RANDOM
tmux -L "$sock" -f /dev/null new-session -d -s t -x 80 -y 24 \
    "cd '$dir' && stty -a > before; LANG=C.UTF-8 LC_ALL=C.UTF-8 '$RERIZUD'; echo \$? > '$dir/.rc'; stty -a > after; sleep 60"
tmux -L "$sock" set-option -t t -g status off >/dev/null
rz_settle
small=$(rz_screen)
for line in "rerizud needs a terminal of at least 80 x 25." \
    "This one is 80 x 24: please make it larger." "Ctrl+C ends rerizud."; do
    grep -qxF "$line" <<< "$small" || { echo "80 x 24: no line '$line'"; echo "$small"; exit 1; }
done
rz_keys Enter Down F3 Escape
[ -e "$dir/.rc" ] && { echo "a key ended the program while nothing showed"; exit 1; }
tmux -L "$sock" resize-window -t t -x 80 -y 25
rz_settle
rz_same "grown to 80 x 25" "$want_none" "$(rz_screen)" || exit 1

tmux -L "$sock" resize-window -t t -x 80 -y 24
rz_settle
rz_keys C-c
rz_wait_file "$dir/after" || { echo "Ctrl+C did not end the program in a small terminal"; exit 1; }
[ "$(cat "$dir/.rc")" = 130 ] || { echo "Ctrl+C: exit status $(cat "$dir/.rc"), not that of an interrupt"; exit 1; }
diff "$dir/before" "$dir/after" || { echo "Ctrl+C: the terminal's settings differ"; exit 1; }
rz_modes_are "after Ctrl+C" "$RZ_GIVEN" || exit 1
