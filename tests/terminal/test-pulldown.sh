# An open pull-down shows the same characters in a real terminal as in the
# headless dump, its separator line included, in colour and without.
set -u
. "$(dirname "$0")/lib.sh"
rz_workdir

printf 'key Enter\nkey F10\nkey Enter\ndump\n' > "$dir/pulldown.script"
want=$(rz_headless "$dir" "$dir/pulldown.script")
# START's File pull-down: two groups of choices, then its separator above Esc=Cancel.
sep=$(grep -n '││─\{10,\}│' <<< "$want" | cut -d: -f1)
[ -n "$sep" ] || { echo "the dump of the open pull-down shows no separator line"; echo "$want"; exit 1; }

for colour in yes no; do
    if [ $colour = no ]; then
        export NO_COLOR=1
    fi
    rz_start "$dir"
    rz_keys Enter F10 Enter
    got=$(rz_screen)
    rz_same "open pull-down ($colour colour)" "$want" "$got" || exit 1
    rz_stop
done
