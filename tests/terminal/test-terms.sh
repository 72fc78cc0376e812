# START on the terminals terminfo describes: xterm (whose repeat of a
# character tmux honours only for one-byte characters), the Linux
# console (eight colours, and no underline with colour: ncv) and a VT100
# (no colour at all). The text is the headless dump's, and every mark
# stays visible: each mnemonic letter has other attributes than the
# letters beside it, and the cursor's choice stands out. Leaving, the
# panels go, also from a terminal without an alternate screen, so the
# shell's prompt does not land inside them.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

printf 'key Enter\ndump\n' > "$dir/start.script"
printf 'key Enter\nkey F10\nkey Enter\ndump\n' > "$dir/pull.script"
want_start=$(rz_headless "$dir" "$dir/start.script")
want_pull=$(rz_headless "$dir" "$dir/pull.script")

# marked LABEL ROW LETTER REST: the letter is drawn in attributes of its
# own, set just before it and changed just after it.
marked() {
    local row
    row=$(rz_screen_attrs | sed -n "$2p")
    grep -qP "\e\[[0-9;]*m$3(\e\[[0-9;]*m)+$4" <<< "$row" ||
        { echo "$1: the mnemonic $3 of $3$4 does not stand out"; cat -v <<< "$row"; return 1; }
}

for term in xterm-256color linux vt100; do
    rz_launch "cd '$dir' && TERM=$term LANG=C.UTF-8 LC_ALL=C.UTF-8 '$RERIZUD'; sleep 60"
    rz_keys Enter
    rz_same "START on $term" "$want_start" "$(rz_screen)" || exit 1
    # The action bar's File and Help, the choices under and beside the cursor.
    marked "$term action bar" 7 F ile || exit 1
    marked "$term action bar" 7 H elp || exit 1
    marked "$term cursor choice" 11 S how || exit 1
    marked "$term choice" 12 O pen || exit 1
    attrs=$(rz_screen_attrs)
    a1=$(sed -n 11p <<< "$attrs" | sed 's/ 1\. .*//' | grep -o $'\e\\[[0-9;]*m' | tail -1)
    a2=$(sed -n 12p <<< "$attrs" | sed 's/ 2\. .*//' | grep -o $'\e\\[[0-9;]*m' | tail -1)
    [ -n "$a1" ] && [ "$a1" != "$a2" ] || { echo "$term: the cursor's choice does not stand out"; exit 1; }
    # The console shows no underline in colour: none may be sent there.
    if [ $term = linux ] && grep -qP '\e\[([0-9;]*;)?4(;[0-9;]*)?m' <<< "$attrs"; then
        echo "linux: an underline with colour, which the console cannot show"; exit 1
    fi
    if [ $term = vt100 ] && grep -qP '\e\[[0-9;]*(3|4)[0-7][;m]' <<< "$attrs"; then
        echo "vt100: colours sent to a terminal without them"; exit 1
    fi
    # An open pull-down, its separator line and box.
    rz_keys F10 Enter
    rz_same "pull-down on $term" "$want_pull" "$(rz_screen)" || exit 1
    rz_keys Escape Escape F3
    left=$(rz_screen | tr -d '[:space:]')
    [ -z "$left" ] || { echo "$term: the panels stay on the screen after F3"; rz_screen; exit 1; }
    rz_stop
done
