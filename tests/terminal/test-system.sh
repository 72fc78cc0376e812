# A :SYSTEM command from START runs on the normal screen with the terminal
# in its usual mode; afterwards every window is repainted and the terminal
# is in raw mode again (a cursor key moves the cursor, nothing is echoed).
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

printf 'key Enter\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\ndump\n' > "$dir/after.script"
printf 'key Enter\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\nkey Up\ndump\n' > "$dir/up.script"
want_after=$(rz_headless "$dir" "$dir/after.script")
want_up=$(rz_headless "$dir" "$dir/up.script")

rz_start "$dir"
rz_keys Enter Down Down Down Down Enter
screen=$(rz_screen)
if ! grep -q "Press Enter to return to rerizud" <<< "$screen"; then
    echo "the command's output is not on the screen:"; echo "$screen"; exit 1
fi
if grep -q "START A PROGRAM" <<< "$screen"; then
    echo "the windows stayed on the screen while the command ran"; exit 1
fi
rz_keys Enter
rz_same repainted "$want_after" "$(rz_screen)" || exit 1
rz_keys Up
rz_same raw-again "$want_up" "$(rz_screen)" || exit 1
