# Shared helpers of the real-terminal tests: the program in a tmux pane of
# 80 x 25, keys sent with send-keys, the screen read with capture-pane and
# held against the headless dump of the same keys.

# rz_workdir: a fresh folder $dir with the library, removed with the tmux
# server when the test ends.
rz_workdir() {
    dir=$(mktemp -d)
    trap 'rz_stop; rm -rf "$dir"' EXIT
    cp "$RZLIB" "$dir/RERIZUD.PAN"
}

# rz_launch COMMAND: runs the shell command in the pane of a fresh tmux
# server.
rz_launch() {
    sock=rz-term-$$-$RANDOM
    tmux -L "$sock" -f /dev/null new-session -d -s t -x 80 -y 25 "$1"
    tmux -L "$sock" set-option -t t -g status off >/dev/null
    rz_settle
}

# rz_start DIR [MODE]: starts rerizud in DIR inside a fresh tmux server.
rz_start() {
    local dir=$1 mode=${2:-0}
    rz_launch "cd '$dir' && LANG=C.UTF-8 LC_ALL=C.UTF-8 RERIZUD_MODE=$mode '$RERIZUD'; echo \$? > '$dir/.rc'; sleep 60"
}

rz_stop() {
    # A test may end before it started a server.
    [ -n "${sock:-}" ] || return 0
    tmux -L "$sock" kill-server 2>/dev/null || true
}

# rz_keys KEY...: tmux key names (Enter, Escape, Down, F3, ...), each sent
# on its own and waited for.
rz_keys() {
    local k
    for k in "$@"; do
        tmux -L "$sock" send-keys -t t "$k"
        rz_settle
    done
}

# rz_raw BYTES: literal bytes, such as an xterm mouse report.
rz_raw() {
    tmux -L "$sock" send-keys -t t -l "$1"
    rz_settle
}

# Waits until the pane has not changed for a while.
rz_settle() {
    local prev="" cur i
    for i in $(seq 1 60); do
        sleep 0.05
        cur=$(tmux -L "$sock" capture-pane -p -t t 2>/dev/null | md5sum)
        if [ "$cur" = "$prev" ]; then
            sleep 0.05
            cur2=$(tmux -L "$sock" capture-pane -p -t t 2>/dev/null | md5sum)
            [ "$cur2" = "$cur" ] && return 0
        fi
        prev=$cur
    done
}

# rz_screen: the 25 rows as text, trailing blanks dropped.
rz_screen() {
    tmux -L "$sock" capture-pane -p -t t | head -25 | sed 's/[[:space:]]*$//'
}

# rz_screen_attrs: the rows with the terminal's attribute sequences.
rz_screen_attrs() {
    tmux -L "$sock" capture-pane -p -e -t t | head -25
}

# rz_headless DIR SCRIPT MODE: the last dump of a headless run, in the
# form rz_screen gives.
rz_headless() {
    local dir=$1 script=$2 mode=${3:-0}
    (cd "$dir" && RERIZUD_SCRIPT="$script" RERIZUD_MODE=$mode "$RERIZUD" 2>/dev/null) |
        awk '/^--- screen/ { n = 0; delete rows; next } { rows[n++] = $0 } END { for (i = 0; i < n; i++) print rows[i] }' |
        sed 's/[[:space:]]*$//'
}

# rz_same NAME EXPECTED ACTUAL: compares two screens.
rz_same() {
    if [ "$2" != "$3" ]; then
        echo "terminal test $1: the terminal shows another screen than the headless dump"
        diff <(echo "$2") <(echo "$3") | head -60
        return 1
    fi
    return 0
}

# The pane's modes as tmux keeps them: alternate screen; mouse reports
# (any, button, SGR, standard, all); cursor shown; keypad and cursor-key
# application modes. RZ_GIVEN is a terminal given back, RZ_HELD one the
# program holds.
RZ_GIVEN="0 0 0 0 0 0 1 0 0"
RZ_HELD="1 1 1 1 0 0 0 0 0"
rz_modes() {
    tmux -L "$sock" display-message -p -t t \
        '#{alternate_on} #{mouse_any_flag} #{mouse_button_flag} #{mouse_sgr_flag} #{mouse_standard_flag} #{mouse_all_flag} #{cursor_flag} #{keypad_flag} #{keypad_cursor_flag}'
}

# rz_modes_are LABEL EXPECTED: the pane's modes are these.
rz_modes_are() {
    local m
    m=$(rz_modes)
    [ "$m" = "$2" ] && return 0
    echo "$1: the pane's modes are '$m', expected '$2' (alternate screen, mouse any/button/SGR/standard/all, cursor shown, keypad, cursor keys)"
    return 1
}

# rz_pid: the program's process, a child of the pane's shell.
rz_pid() {
    pgrep -P "$(tmux -L "$sock" display-message -p -t t '#{pane_pid}')" -x rerizud
}

# rz_wait_file FILE: waits up to three seconds for FILE to have something.
rz_wait_file() {
    local i
    for i in $(seq 1 60); do [ -s "$1" ] && return 0; sleep 0.05; done
    return 1
}
