# shellcheck shell=bash disable=SC2154
# Sessions of the game and of the bare Qt window, each measured the same way: their start and
# throws, a minute of both left alone, and the game's frames. Needs
# lib.sh from tests/e2e (an X server, play directories, cleanup), $probes (the built probes),
# $GROKHTY, and record NAME WHO VALUE to keep a figure.

# What must show before a window counts as painted: the mushroom and the three dice, each in
# at least 3 colours; for the bare window, the menu bar's text in 2. A blank area has one.
game_look=(3 '20,160,36,42' '86,202,86,26')
floor_look=(2 '4,2,40,16')
throws_per_session=2

now_ns() {
    date +%s%N
}

# cpu_ns PID: CPU time of all the process's threads, in nanoseconds.
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat | awk '{sum += $1} END {printf "%d\n", sum}'
}

# idle_figures WHO PID WAKEUPS CPU_NS: keeps how often the process woke, and the CPU time it used
# in ms, since its wakeups and CPU time were WAKEUPS and CPU_NS.
idle_figures() {
    record idle_wakeups "$1" $(($(wakeups "$2") - $3))
    record idle_cpu "$1" "$(awk -v ns=$(($(cpu_ns "$2") - $4)) 'BEGIN {printf "%.2f\n", ns / 1e6}')"
}

peak_mib() {
    awk '/^VmHWM:/ {printf "%.1f\n", $2 / 1024}' /proc/"$1"/status
}

# open_window DIR PROGRAM COLOURS AREA...: starts PROGRAM in DIR and waits for its window to
# show; sets pid, win, mapped and painted (ms from the start).
open_window() {
    local dir=$1 program=$2
    shift 2
    xdotool mousemove 1000 700
    read -r pid win mapped painted < <(cd "$dir" && "$probes/startprobe" "$@" -- "$program")
    adopt "$pid"
}

# launch WHO DIR PROGRAM COLOURS AREA...: starts PROGRAM in DIR, keeps its start-up figures and, 3 s
# after the start, its peak memory; sets pid and win.
launch() {
    local who=$1 started mapped painted
    shift
    started=$(now_ns)
    open_window "$@"
    record mapped "$who" "$mapped"
    record painted "$who" "$painted"
    sleep "$(awk -v ns=$(($(now_ns) - started)) 'BEGIN {s = 3 - ns / 1e9; print (s > 0 ? s : 0)}')"
    record peak "$who" "$(peak_mib "$pid")"
}

# timed_throw WHO DIR FILE WINDOW: clicks «Бросок» (or the bare window) and keeps the time
# until FILE is renamed into DIR.
timed_throw() {
    xdotool mousemove --window "$4" "${at_throw[@]}"
    record throw "$1" "$("$probes/throwprobe" "$2" "$3" -- xdotool click --delay 0 1)"
    sleep 0.3
}

register_player() {
    register "$win" bench
    wait_for 5 "the player file" test -f "$1/bench.dat"
    xdotool mousemove 1000 700
}

# The pocket in bench.dat: after L (4 bytes) and "bench" with its zero.
pocket() {
    od -An -tu4 -j10 -N4 "$1/bench.dat" | tr -d ' '
}

game_session() {
    local dir i
    dir=$(new_play_dir)
    empty_record >"$dir/rekord.rek"
    launch game "$dir" "$GROKHTY" "${game_look[@]}"
    register_player "$dir"
    for ((i = 0; i < throws_per_session; ++i)); do
        # «Новая» refills an empty pocket; then «Ставка + 10».
        (($(pocket "$dir") >= 10)) || click "$win" "${at_new[@]}"
        click "$win" "${at_stake[@]}"
        timed_throw game "$dir" bench.dat "$win"
    done
    kill "$pid"
}

floor_session() {
    local dir i
    dir=$(new_play_dir)
    launch floor "$dir" "$probes/floor" "${floor_look[@]}"
    for ((i = 0; i < throws_per_session; ++i)); do
        timed_throw floor "$dir" thrown "$win"
    done
    kill "$pid"
}

# idle_session: the game, with a player in, and the bare window, moved off the game's, left
# alone side by side for a minute.
idle_session() {
    local dir game floor game_woke game_cpu floor_woke floor_cpu
    dir=$(new_play_dir)
    empty_record >"$dir/rekord.rek"
    open_window "$dir" "$GROKHTY" "${game_look[@]}"
    game=$pid
    register_player "$dir"
    open_window "$(new_play_dir)" "$probes/floor" "${floor_look[@]}"
    floor=$pid
    xdotool windowmove "$win" 0 0
    sleep 2
    game_woke=$(wakeups "$game") game_cpu=$(cpu_ns "$game")
    floor_woke=$(wakeups "$floor") floor_cpu=$(cpu_ns "$floor")
    sleep 60
    idle_figures game "$game" "$game_woke" "$game_cpu"
    idle_figures floor "$floor" "$floor_woke" "$floor_cpu"
    signal_own TERM "$game"
    signal_own TERM "$floor"
}

# frame_session: the CPU time of a roll's frame in the game's main window, at 1× and at 2×.
frame_session() {
    local dir scale median rest
    dir=$(new_play_dir)
    empty_record >"$dir/rekord.rek"
    for scale in 1 2; do
        read -r median rest < <(cd "$dir" && QT_SCALE_FACTOR=$scale "$probes/frameprobe" 20)
        record "frame$scale" game "$median"
    done
}
