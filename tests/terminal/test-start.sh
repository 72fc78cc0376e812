# The opening screen and the main window with START look the same in a
# real terminal as in the headless dump of the same keys.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

printf 'dump\n' > "$dir/open.script"
printf 'key Enter\ndump\n' > "$dir/start.script"
want_open=$(rz_headless "$dir" "$dir/open.script")
want_start=$(rz_headless "$dir" "$dir/start.script")

rz_start "$dir"
rz_same opening-screen "$want_open" "$(rz_screen)" || exit 1
rz_keys Enter
rz_same start-panel "$want_start" "$(rz_screen)" || exit 1

# F3 on START ends the program; the terminal is given back.
rz_keys F3
sleep 0.3
[ "$(cat "$dir/.rc" 2>/dev/null)" = 0 ] || { echo "exit code $(cat "$dir/.rc" 2>/dev/null)"; exit 1; }
