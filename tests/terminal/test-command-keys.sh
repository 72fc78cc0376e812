# The terminal's signal keys while a :SYSTEM command runs belong to the
# command, as at the shell: Ctrl+C and Ctrl+\ end the command, never the
# program; at "Press a key to return" they are keys like any other; and
# the program comes back to its screen with every edit kept. Ctrl+Z stops
# the command and the program together, as one job of the shell; fg goes
# on with the command, then the program comes back.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

mkdir -p "$dir/panels"
cat > "$dir/panels/START.UIA" <<'P'
:PANELTITLE Commands
:ENTRY 1 Note[                    ]
:PROCESS
:IFKEY F2 :SYSTEM 'printf "Running. "; read answer; exit 5'
:IFKEY F4 :SYSTEM 'printf "Waiting. "; read answer; echo "$answer" > answer.txt'
:IFKEY F3 :QUIT
:ENDPANEL
P
printf 'The command failed\n' > "$dir/panels/SYSERR.MSG"
"$RZPAN" build "$dir/panels" -o "$dir/RERIZUD.PAN" > /dev/null || exit 1

printf 'key Enter\ntype kept\nkey F2\ndump\n' > "$dir/failed.script"
printf 'key Enter\ntype kept\nkey F4\ndump\n' > "$dir/done.script"
want_failed=$(rz_headless "$dir" "$dir/failed.script")
want_done=$(rz_headless "$dir" "$dir/done.script")

start_wrapped() { # start_wrapped [SHELL-PREFIX]
    rz_launch "cd '$dir' && ${1:-} stty -a > before; LANG=C.UTF-8 '$RERIZUD'; echo \$? > rc; stty -a > after; sleep 60"
}

ends_well() { # ends_well LABEL: F3 ends the program with 0, the terminal as it was
    rz_keys Enter F3
    rz_wait_file "$dir/after" || { echo "$1: the program did not end"; return 1; }
    [ "$(cat "$dir/rc")" = 0 ] || { echo "$1: exit code $(cat "$dir/rc")"; return 1; }
    diff "$dir/before" "$dir/after" || { echo "$1: the terminal's settings differ"; return 1; }
    rz_modes_are "$1" "$RZ_GIVEN"
}

# key-in-command key-at-prompt: both signal keys of the terminal.
for keys in "C-c C-c" 'C-\ C-\' "C-c C-\\" 'C-\ C-c' "C-c q"; do
    set -- $keys
    rm -f "$dir/before" "$dir/after" "$dir/rc"
    start_wrapped
    rz_keys Enter k e p t F2
    rz_screen | grep -q "Running." || { echo "[$keys] the command did not start"; rz_screen; exit 1; }
    rz_keys "$1"
    rz_screen | grep -q "Press a key to return to rerizud" ||
        { echo "[$keys] no prompt after $1 ended the command"; rz_screen; exit 1; }
    [ -e "$dir/rc" ] && { echo "[$keys] $1 ended the program ($(cat "$dir/rc"))"; exit 1; }
    rz_keys "$2"
    [ -e "$dir/rc" ] && { echo "[$keys] $2 at the prompt ended the program ($(cat "$dir/rc"))"; exit 1; }
    rz_modes_are "[$keys] back" "$RZ_HELD" || exit 1
    rz_same "[$keys] back" "$want_failed" "$(rz_screen)" || exit 1
    ends_well "[$keys]" || exit 1
    rz_stop
done

# Ctrl+Z under a shell with job control: the job stops, fg goes on with
# the command where it was, and the program comes back after it.
rm -f "$dir/before" "$dir/after" "$dir/rc" "$dir/answer.txt"
rz_launch "cd '$dir' && bash -c 'set -m; stty -a > before; LANG=C.UTF-8 \"$RERIZUD\"; echo \$? > stopped.rc; read line; fg; echo \$? > rc; stty -a > after; sleep 60'"
rz_keys Enter k e p t F4
pid=$(rz_pid)
rz_keys C-z
rz_wait_file "$dir/stopped.rc" || { echo "Ctrl+Z did not stop the job"; rz_screen; exit 1; }
[ "$(ps -o stat= -p "$pid" | cut -c1)" = T ] || { echo "the program is not stopped with its command"; exit 1; }
rz_keys Enter # fg
rz_screen | grep -q "START A PROGRAM" && { echo "fg: the program came back before its command"; exit 1; }
rz_raw "yes"
rz_keys Enter
[ "$(cat "$dir/answer.txt" 2>/dev/null)" = yes ] || { echo "the command did not go on after fg"; exit 1; }
# held again, the text cursor shown in the note field
rz_modes_are "Ctrl+Z, back" "1 1 1 1 0 0 1 0 0" || exit 1
rz_same "Ctrl+Z, back" "$want_done" "$(rz_screen)" || exit 1
rz_keys F3
rz_wait_file "$dir/after" || { echo "Ctrl+Z: the program did not end"; exit 1; }
[ "$(cat "$dir/rc")" = 0 ] || { echo "Ctrl+Z: exit code $(cat "$dir/rc")"; exit 1; }
rz_modes_are "Ctrl+Z, at the end" "$RZ_GIVEN" || exit 1
rz_stop

# Without job control (the session's shell cannot take a stopped job
# back) Ctrl+Z stops nothing, and the command goes on.
rm -f "$dir/before" "$dir/after" "$dir/rc" "$dir/answer.txt"
start_wrapped
rz_keys Enter k e p t F4 C-z
rz_raw "no"
rz_keys Enter
[ "$(cat "$dir/answer.txt" 2>/dev/null)" = no ] || { echo "without job control, the command did not go on"; exit 1; }
rz_same "Ctrl+Z without job control" "$want_done" "$(rz_screen)" || exit 1
rz_keys F3
rz_wait_file "$dir/after"
[ "$(cat "$dir/rc")" = 0 ] || { echo "without job control: exit code $(cat "$dir/rc")"; exit 1; }
