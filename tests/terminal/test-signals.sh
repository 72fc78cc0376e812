# Every way out gives the terminal back as it was: the normal end, every
# signal that ends the program while it holds the screen (it then dies of
# that very signal), and the fatal report's abnormal end.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

# Starts the program under a shell that records the terminal's settings
# before and after; no core files.
start_wrapped() { # start_wrapped [MODE]
    rz_launch "cd '$dir' && ulimit -c 0; stty -a > before; LANG=C.UTF-8 RERIZUD_MODE=${1:-0} '$RERIZUD'; echo \$? > rc; stty -a > after; sleep 60"
}

same_modes() { # same_modes LABEL
    rz_wait_file "$dir/after"
    if ! diff -q "$dir/before" "$dir/after" >/dev/null; then
        echo "$1: the terminal's settings changed:"; diff "$dir/before" "$dir/after"; return 1
    fi
    # The normal screen is back: the program's windows are gone.
    if rz_screen | grep -q "START A PROGRAM"; then
        echo "$1: the program's screen was left behind"; return 1
    fi
    rz_modes_are "$1" "$RZ_GIVEN"
}

rm -f "$dir/before" "$dir/after" "$dir/rc"
start_wrapped
rz_keys Enter F3
same_modes "normal end" || exit 1
[ "$(cat "$dir/rc")" = 0 ] || { echo "normal end: exit code $(cat "$dir/rc")"; exit 1; }
rz_stop

# Each signal whose default ends the process, sent from outside while the
# program holds the screen.
for sig in TERM HUP INT QUIT USR1 USR2 ALRM XCPU TRAP VTALRM PROF SYS BUS ILL FPE SEGV \
           ABRT PIPE STKFLT IO PWR RTMIN RTMAX; do
    rm -f "$dir/before" "$dir/after" "$dir/rc"
    start_wrapped
    rz_keys Enter
    rz_modes_are "SIG$sig, before it" "$RZ_HELD" || exit 1
    # Only the program of this pane: other runs of it may be going on.
    kill -s "$sig" "$(rz_pid)"
    same_modes "SIG$sig" || exit 1
    want=$((128 + $(kill -l "$sig")))
    [ "$(cat "$dir/rc")" = "$want" ] || { echo "SIG$sig: exit code $(cat "$dir/rc"), expected $want"; exit 1; }
    rz_stop
done

# A file-size limit's signal ends nothing: a save past it fails instead.
rm -f "$dir/before" "$dir/after" "$dir/rc"
start_wrapped
rz_keys Enter
kill -s XFSZ "$(rz_pid)"
rz_settle
rz_modes_are "SIGXFSZ" "$RZ_HELD" || exit 1
rz_screen | grep -q "START A PROGRAM" || { echo "SIGXFSZ: the program's screen is gone"; exit 1; }
rz_keys F3
same_modes "after SIGXFSZ" || exit 1
[ "$(cat "$dir/rc")" = 0 ] || { echo "after SIGXFSZ: exit code $(cat "$dir/rc")"; exit 1; }
rz_stop

# A fatal report: the memory request that shows the message is refused
# (the test builds' refusal hook), as if no memory were left; the report
# waits for a key.
mkdir -p "$dir/panels"
cat > "$dir/panels/START.UIA" <<'P'
:PROCESS
:IFKEY Enter :INFOMSG HELLO
:ENDPANEL
P
printf 'Hello.\n' > "$dir/panels/HELLO.MSG"
"$RZPAN" build "$dir/panels" -o "$dir/RERIZUD.PAN"
printf 'key Enter\n' > "$dir/count.script"
n=$(cd "$dir" && RERIZUD_FAILALLOC=count RERIZUD_SCRIPT=count.script "$RERIZUD" 2>&1 >/dev/null |
    sed -n 's/^rerizud: \([0-9]*\) memory requests$/\1/p')
[ -n "$n" ] || { echo "the program tells no count of memory requests (not a test build?)"; exit 1; }
rm -f "$dir/before" "$dir/after" "$dir/rc"
rz_launch "cd '$dir' && ulimit -c 0; stty -a > before; LANG=C.UTF-8 RERIZUD_FAILALLOC=$((n + 1)) '$RERIZUD'; echo \$? > rc; stty -a > after; sleep 60"
rz_keys Enter Enter
rz_screen | grep -q "Error 1 0 8 0" || { echo "the fatal report is not readable on the screen"; rz_screen; exit 1; }
rz_keys a
same_modes "fatal report" || exit 1
[ "$(cat "$dir/rc")" = 3 ] || { echo "fatal report: exit code $(cat "$dir/rc")"; exit 1; }
