# shellcheck shell=bash disable=SC2154
# One session of the game and one of the bare Qt window, each measured the same way. Needs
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

# cpu_per_10s PID: CPU seconds the process uses over the next 10 seconds of wall time.
cpu_per_10s() {
    local t0 c0 t1 c1
    t0=$(now_ns) c0=$(cpu_ns "$1")
    sleep 10
    t1=$(now_ns) c1=$(cpu_ns "$1")
    awk -v c=$((c1 - c0)) -v t=$((t1 - t0)) 'BEGIN {printf "%.4f\n", c / t * 10}'
}

peak_mib() {
    awk '/^VmHWM:/ {printf "%.1f\n", $2 / 1024}' /proc/"$1"/status
}

# launch WHO DIR PROGRAM COLOURS AREA...: starts PROGRAM in DIR, keeps its start-up figures and, 3 s
# after the start, its peak memory; sets pid and win.
launch() {
    local who=$1 dir=$2 program=$3 started mapped painted
    shift 3
    xdotool mousemove 1000 700
    started=$(now_ns)
    read -r pid win mapped painted < <(cd "$dir" && "$probes/startprobe" "$@" -- "$program")
    adopt "$pid"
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
    record idle game "$(cpu_per_10s "$pid")"
    register_player "$dir"
    sleep 1
    record idle_game game "$(cpu_per_10s "$pid")"
    for ((i = 0; i < throws_per_session; ++i)); do
        # «Новая» refills an empty pocket; then «Ставка + 10».
        (($(pocket "$dir") >= 10)) || click "$win" "${at_new[@]}"
        click "$win" "${at_stake[@]}"
        timed_throw game "$dir" bench.dat "$win"
    done
    kill "$pid"
}

floor_session() {
    local dir i idle
    dir=$(new_play_dir)
    launch floor "$dir" "$probes/floor" "${floor_look[@]}"
    idle=$(cpu_per_10s "$pid")
    # One timer and nothing else: idle is idle, with or without a player.
    record idle floor "$idle"
    record idle_game floor "$idle"
    for ((i = 0; i < throws_per_session; ++i)); do
        timed_throw floor "$dir" thrown "$win"
    done
    kill "$pid"
}
