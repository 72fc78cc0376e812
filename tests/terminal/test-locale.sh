# The locale decides how the screen is written. A UTF-8 locale that this
# system has not installed (LANG=en_US.UTF-8 in a bare container) still
# means a UTF-8 terminal: the screen is the headless dump's, and typed
# UTF-8 reaches the fields whole. Under LANG=C not one byte above ASCII
# goes out: the frames are the terminal's line drawing.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

printf 'key Enter\nkey Enter\ntype Zürich ½\ndump\n' > "$dir/typed.script"
want_typed=$(rz_headless "$dir" "$dir/typed.script")

# A name no system installs.
missing=xx_QQ.UTF-8
locale -a 2>/dev/null | grep -qix 'xx_QQ\.utf-\?8' && { echo "the locale $missing exists here"; exit 1; }
for lang in $missing xx_QQ.utf8; do
    rz_launch "cd '$dir' && TERM=xterm-256color LC_ALL= LC_CTYPE= LANG=$lang '$RERIZUD'; sleep 60"
    rz_keys Enter Enter
    tmux -L "$sock" send-keys -t t -l "Zürich ½"
    rz_settle
    rz_same "typed under LANG=$lang" "$want_typed" "$(rz_screen)" || exit 1
    rz_stop
done

rz_launch "cd '$dir' && TERM=xterm-256color LC_ALL= LC_CTYPE= LANG=C '$RERIZUD'; sleep 60"
rz_keys Enter F10 Enter
if rz_screen | LC_ALL=C grep -q '[^ -~]'; then
    echo "LANG=C: bytes above ASCII reach the terminal"; rz_screen | LC_ALL=C grep -n '[^ -~]' | head -5; exit 1
fi
# tmux marks line-drawing cells with a shift out in its attribute form.
rz_screen_attrs | sed -n 5p | grep -q $'\x0elq' ||
    { echo "LANG=C: the window's corner is not drawn with the line-drawing set"; rz_screen_attrs | sed -n 5p | cat -v; exit 1; }
