# START shows the same characters in a real terminal as in the headless
# dump, and what colour alone would tell is also visible without colour
# (NO_COLOR): the mnemonic letters are underlined, the cursor's choice
# stands out, and a selected choice carries its check mark.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

printf 'key Enter\ndump\n' > "$dir/start.script"
printf 'key Enter\nkey F10\ndump\n' > "$dir/bar.script"
want_start=$(rz_headless "$dir" "$dir/start.script")
want_bar=$(rz_headless "$dir" "$dir/bar.script")

check_marks() { # check_marks LABEL
    local attrs row_bar row_one row_two
    attrs=$(rz_screen_attrs)
    row_bar=$(sed -n 7p <<< "$attrs")
    row_one=$(sed -n 11p <<< "$attrs")
    row_two=$(sed -n 12p <<< "$attrs")
    # Mnemonics: the F of File, H of Help, S of "Show another panel".
    for m in $'\e[4mF' $'\e[4mH'; do
        grep -qF "$m" <<< "$row_bar" || { echo "$1: an action-bar mnemonic is not underlined"; return 1; }
    done
    grep -qF $'\e[4mS' <<< "$row_one" || { echo "$1: a choice's mnemonic is not underlined"; return 1; }
    # The cursor's choice is drawn in other attributes than its neighbour.
    local a1 a2
    a1=$(sed 's/ 1\. .*//' <<< "$row_one" | grep -o $'\e\\[[0-9;]*m' | tail -1)
    a2=$(sed 's/ 2\. .*//' <<< "$row_two" | grep -o $'\e\\[[0-9;]*m' | tail -1)
    [ -n "$a1" ] && [ "$a1" != "$a2" ] || { echo "$1: the cursor's choice does not stand out ($a1 / $a2)"; return 1; }
}

for colour in yes no; do
    if [ $colour = no ]; then
        export NO_COLOR=1
    fi
    rz_start "$dir"
    rz_keys Enter
    rz_same "start ($colour colour)" "$want_start" "$(rz_screen)" || exit 1
    check_marks "colour $colour" || exit 1
    rz_keys F10
    rz_same "selection ($colour colour)" "$want_bar" "$(rz_screen)" || exit 1
    grep -q "✓ 1. Show another panel" <<< "$(rz_screen)" || { echo "no check mark on the selected choice"; exit 1; }
    rz_stop
done
