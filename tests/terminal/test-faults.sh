# A memory request refused while the program holds the terminal: the
# out-of-memory report is readable, waits for a key, and the program ends
# with exit code 3 and the terminal as it was (settings, normal screen,
# cursor shown, no mouse reporting). The requests refused: the first (the
# library's directory, under the opening screen), the first after the
# opening screen, and one while a window is being built. Test builds only
# (RERIZUD_FAILALLOC).
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

# The number of requests of a headless run of these keys.
requests() { # requests KEY...
    local k script=$dir/count-script
    : > "$script"
    for k in "$@"; do echo "key $k" >> "$script"; done
    (cd "$dir" && RERIZUD_SCRIPT="$script" RERIZUD_FAILALLOC=count "$RERIZUD" 2>&1 >/dev/null) |
        sed -n 's/^rerizud: \([0-9]*\) memory requests$/\1/p'
}
opened=$(requests Enter)
window=$(requests Enter Down Enter)
if [ -z "$opened" ] || [ -z "$window" ] || [ "$window" -le "$opened" ]; then
    echo "the program does not count its memory requests (not a test build?)"
    exit 1
fi

fail=0
for n in 1 $((opened + 1)) $(((opened + window) / 2)); do
    rm -f "$dir/before" "$dir/after" "$dir/rc"
    rz_launch "cd '$dir' && stty -a > before; LANG=C.UTF-8 RERIZUD_FAILALLOC=$n '$RERIZUD'; echo \$? > rc; stty -a > after; sleep 60"
    if [ "$n" != 1 ]; then
        rz_keys Enter Down Enter
    fi
    if ! rz_screen | grep -q "^Error 1 0 [0-9]* 0 (null)"; then
        echo "request $n refused: the out-of-memory report is not on the screen"
        rz_screen
        fail=1
    fi
    rz_keys a
    for i in $(seq 1 40); do [ -s "$dir/after" ] && break; sleep 0.05; done
    if ! diff -q "$dir/before" "$dir/after" >/dev/null 2>&1; then
        echo "request $n refused: the terminal's settings changed:"
        diff "$dir/before" "$dir/after"
        fail=1
    fi
    [ "$(cat "$dir/rc" 2>/dev/null)" = 3 ] || {
        echo "request $n refused: exit code $(cat "$dir/rc" 2>/dev/null)"
        fail=1
    }
    # What tmux knows of the pane's modes: alternate screen off, cursor
    # shown, no mouse reporting of any kind.
    modes=$(tmux -L "$sock" display-message -p -t t \
        '#{alternate_on} #{cursor_flag} #{mouse_standard_flag}#{mouse_button_flag}#{mouse_any_flag}#{mouse_sgr_flag}')
    if [ "$modes" != "0 1 0000" ]; then
        echo "request $n refused: the pane's modes are \"$modes\" (alternate, cursor, mouse), expected \"0 1 0000\""
        fail=1
    fi
    if rz_screen | grep -q "START A PROGRAM"; then
        echo "request $n refused: the program's screen was left behind"
        fail=1
    fi
    rz_stop
done
exit $fail
