# A paste (tmux pastes bracketed when the program asks for it) types its
# text into the field under the cursor: its line ends, tabs and other
# control characters are blanks, so pasting "Alice Smith" and "Oslo" on
# two lines does not send the form. The terminal shows what the headless
# `paste` gives. Once the program has ended, a paste is plain again.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

mkdir -p "$dir/panels"
cat > "$dir/panels/START.UIA" <<'P'
:PANELTITLE Customer
:ENTRY 1 Name[                              ]
:ENTRY 2 Town[                    ]
:PROCESS
:IFKEY Enter :INFOMSG "The form was sent"
:IFKEY F3 :QUIT
:ENDPANEL
P
"$RZPAN" build "$dir/panels" -o "$dir/RERIZUD.PAN" > /dev/null || exit 1

printf 'key Enter\npaste Alice Smith\\nOslo\ndump\n' > "$dir/one.script"
printf 'key Enter\npaste Alice Smith\\nOslo\nkey Tab\npaste \tBergen \xe2\x82\xac\xc3\xa9\\n\ndump\n' > "$dir/two.script"
want_one=$(rz_headless "$dir" "$dir/one.script")
want_two=$(rz_headless "$dir" "$dir/two.script")

paste() { # paste TEXT: as a person pastes it in the terminal
    tmux -L "$sock" set-buffer -- "$1"
    tmux -L "$sock" paste-buffer -p -t t
    rz_settle
}

rz_launch "cd '$dir' && LANG=C.UTF-8 '$RERIZUD'; echo \$? > rc; cat -v > pasted; sleep 60"
rz_keys Enter
paste "$(printf 'Alice Smith\nOslo')"
rz_same "a paste of two lines" "$want_one" "$(rz_screen)" || exit 1
rz_keys Tab
paste "$(printf '\tBergen €é\n')"
rz_same "a paste with a tab and a line end" "$want_two" "$(rz_screen)" || exit 1
rz_keys F3
rz_wait_file "$dir/rc"
[ "$(cat "$dir/rc")" = 0 ] || { echo "exit code $(cat "$dir/rc")"; exit 1; }
# At the shell again: the paste comes without its brackets.
paste "plain"
rz_keys Enter C-d
rz_wait_file "$dir/pasted"
[ "$(cat "$dir/pasted")" = plain ] || { echo "after the end a paste still comes bracketed: $(cat -v "$dir/pasted")"; exit 1; }
