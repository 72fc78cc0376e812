# Every way out gives the terminal back as it was: the normal end, a signal
# while the program holds the screen, and the fatal report's abnormal end.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

# Starts the program under a shell that records the terminal's settings
# before and after.
start_wrapped() {
    rz_launch "cd '$dir' && stty -a > before; LANG=C.UTF-8 '$RERIZUD'; echo \$? > rc; stty -a > after; sleep 60"
}

same_modes() { # same_modes LABEL
    local i
    for i in $(seq 1 40); do [ -s "$dir/after" ] && break; sleep 0.05; done
    if ! diff -q "$dir/before" "$dir/after" >/dev/null; then
        echo "$1: the terminal's settings changed:"; diff "$dir/before" "$dir/after"; return 1
    fi
    # The normal screen is back: the program's windows are gone.
    if rz_screen | grep -q "START A PROGRAM"; then
        echo "$1: the program's screen was left behind"; return 1
    fi
}

rm -f "$dir/before" "$dir/after" "$dir/rc"
start_wrapped
rz_keys Enter F3
same_modes "normal end" || exit 1
[ "$(cat "$dir/rc")" = 0 ] || { echo "normal end: exit code $(cat "$dir/rc")"; exit 1; }
rz_stop

for sig in TERM HUP INT; do
    rm -f "$dir/before" "$dir/after" "$dir/rc"
    start_wrapped
    rz_keys Enter
    # Only the program of this pane: other runs of it may be going on.
    pane=$(tmux -L "$sock" display-message -p -t t '#{pane_pid}')
    pkill -"$sig" -P "$pane" -x rerizud
    same_modes "SIG$sig" || exit 1
    rz_stop
done

# A fatal report: a message line too wide; the report waits for a key.
mkdir -p "$dir/panels"
cat > "$dir/panels/START.UIA" <<'P'
:PROCESS
:IFKEY Enter :INFOMSG "THIS MESSAGE TEXT IS ONE LINE OF SEVENTY-FIVE CHARACTERS, WHICH IS TOO WIDE"
:ENDPANEL
P
"$RZPAN" build "$dir/panels" -o "$dir/RERIZUD.PAN"
rm -f "$dir/before" "$dir/after" "$dir/rc"
start_wrapped
rz_keys Enter Enter
rz_screen | grep -q "Error 9 15 0 0" || { echo "the fatal report is not readable on the screen"; rz_screen; exit 1; }
rz_keys a
same_modes "fatal report" || exit 1
[ "$(cat "$dir/rc")" = 3 ] || { echo "fatal report: exit code $(cat "$dir/rc")"; exit 1; }
