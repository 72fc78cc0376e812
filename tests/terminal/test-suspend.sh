# Ctrl+Z is a panel key, but a SIGTSTP from outside stops the program with
# the terminal given back whole (modes, normal screen, no mouse reports,
# cursor shown), and when it goes on it takes the terminal again and
# repaints every window; so does a continue after a SIGSTOP. A button
# held when it stopped was let go unseen: the program takes it as let go
# where it was, so a drag of a title does not go on with the next click.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

printf 'key Enter\nkey Down\ndump\n' > "$dir/down.script"
printf 'key Enter\nkey Down\nkey Down\ndump\n' > "$dir/down2.script"
want_down=$(rz_headless "$dir" "$dir/down.script")
want_down2=$(rz_headless "$dir" "$dir/down2.script")

# A shell with job control, as at a prompt: the stopped program is a
# stopped job; `fg` (after a line on the pane) continues it.
rz_launch "cd '$dir' && bash -c 'set -m; stty -a > before; LANG=C.UTF-8 \"$RERIZUD\"; echo \$? > stopped.rc; stty -a > stopped; read line; fg; echo \$? > rc; stty -a > after; sleep 60'"
rz_keys Enter Down
pid=$(rz_pid)
# Ctrl+Z itself is a key: nothing stops.
rz_keys C-z
[ -e "$dir/stopped.rc" ] && { echo "Ctrl+Z stopped the program"; exit 1; }
kill -TSTP "$pid"
rz_wait_file "$dir/stopped" || { echo "SIGTSTP did not stop the program"; exit 1; }
[ "$(cat "$dir/stopped.rc")" = 148 ] || { echo "the job did not stop: $(cat "$dir/stopped.rc")"; exit 1; }
[ "$(ps -o stat= -p "$pid" | cut -c1)" = T ] || { echo "the program is not stopped"; exit 1; }
diff "$dir/before" "$dir/stopped" || { echo "stopped: the terminal's settings differ"; exit 1; }
rz_settle
rz_modes_are "stopped" "$RZ_GIVEN" || exit 1
rz_screen | grep -q "START A PROGRAM" && { echo "stopped: the program's screen was left"; exit 1; }
# fg: the screen is back as it was, and keys work.
rz_keys Enter
rz_modes_are "continued" "$RZ_HELD" || exit 1
rz_same "continued" "$want_down" "$(rz_screen)" || exit 1
rz_keys Down
rz_same "keys after the continue" "$want_down2" "$(rz_screen)" || exit 1
rz_keys F3
rz_wait_file "$dir/after"
[ "$(cat "$dir/rc")" = 0 ] || { echo "after the stop: exit code $(cat "$dir/rc")"; exit 1; }
diff "$dir/before" "$dir/after" || { echo "at the end: the terminal's settings differ"; exit 1; }
rz_modes_are "at the end" "$RZ_GIVEN" || exit 1
rz_stop

# SIGSTOP cannot be caught; what the terminal showed meanwhile is painted
# over when the program continues.
rz_start "$dir"
rz_keys Enter Down
pid=$(rz_pid)
tty=$(tmux -L "$sock" display-message -p -t t '#{pane_tty}')
kill -STOP "$pid"
printf '\033[2J\033[?1000lSCRIBBLED OVER' > "$tty"
rz_settle
kill -CONT "$pid"
rz_settle
rz_same "after SIGSTOP" "$want_down" "$(rz_screen)" || exit 1
rz_modes_are "after SIGSTOP" "$RZ_HELD" || exit 1
rz_stop

# A title held at the stop, then a click far away once it goes on: the
# window stays where it was, as when the button was let go on the title.
printf 'key Enter\npress 5 30\nrelease 5 30\nclick 19 59\ndump\n' > "$dir/held.script"
want_held=$(rz_headless "$dir" "$dir/held.script")
rz_start "$dir"
rz_keys Enter
rz_raw $'\e[<0;31;6M'
pid=$(rz_pid)
kill -STOP "$pid"
rz_settle
kill -CONT "$pid"
rz_settle
rz_raw $'\e[<0;60;20M'
rz_raw $'\e[<0;60;20m'
rz_same "a click after a stop with the button held" "$want_held" "$(rz_screen)" || exit 1
