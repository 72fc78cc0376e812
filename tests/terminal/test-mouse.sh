# The pointer in a real terminal (xterm mouse reports sent to the pane as
# literal keys): a click on a choice of START acts on it (the window it
# opens appears), and a drag on that window's title line moves it; the
# terminal shows the same screen as the headless dump of the same events.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

cat > "$dir/click.script" <<'S'
key Enter
click 11 22
dump
S
cat > "$dir/drag.script" <<'S'
key Enter
click 11 22
press 4 12
move 5 13
move 6 14
release 6 14
dump
S
want_click=$(rz_headless "$dir" "$dir/click.script")
want_drag=$(rz_headless "$dir" "$dir/drag.script")

# SGR reports: button 0 press "M", release "m", motion with the button held
# 32; columns and rows count from 1.
sgr() { printf '\033[<%d;%d;%d%s' "$1" $(( $3 + 1 )) $(( $2 + 1 )) "$4"; }

rz_start "$dir"
rz_keys Enter
rz_raw "$(sgr 0 11 22 M)$(sgr 0 11 22 m)"
rz_same click "$want_click" "$(rz_screen)" || exit 1
rz_raw "$(sgr 0 4 12 M)"
rz_raw "$(sgr 32 5 13 M)"
rz_raw "$(sgr 32 6 14 M)"
rz_raw "$(sgr 0 6 14 m)"
rz_same drag "$want_drag" "$(rz_screen)" || exit 1
