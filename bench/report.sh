# shellcheck shell=bash disable=SC2154
# Turns the kept figures into a table: the median and range of the game's and the bare
# window's figures, and their ratio. Needs $data, where record wrote one file per figure
# and side ("NAME.game", "NAME.floor"), one value a line.

# spread FILE: "MEDIAN MIN MAX COUNT" of the values in FILE.
spread() {
    sort -g "$1" | awk '{v[NR] = $1}
        END {m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
             print m, v[1], v[NR], NR}'
}

# row LABEL NAME FORMAT: one table row for the figure NAME, values printed with FORMAT.
row() {
    local game floor
    read -r -a game < <(spread "$data/$2.game")
    read -r -a floor < <(spread "$data/$2.floor")
    awk -v label="$1" -v f="$3" -v gm="${game[0]}" -v g1="${game[1]}" -v g2="${game[2]}" \
        -v n="${game[3]}" -v fm="${floor[0]}" -v f1="${floor[1]}" -v f2="${floor[2]}" \
        'BEGIN {cell = f " (" f "–" f ")"
                ratio = fm > 0 ? sprintf("%.2f", gm / fm) : "—"
                printf "| %s | " cell " | " cell " | %s | %d |\n", label, gm, g1, g2, fm, f1, f2, ratio, n}'
}

# game_row LABEL NAME FORMAT: a row for a figure of the game's alone.
game_row() {
    local game
    read -r -a game < <(spread "$data/$2.game")
    awk -v label="$1" -v f="$3" -v gm="${game[0]}" -v g1="${game[1]}" -v g2="${game[2]}" \
        -v n="${game[3]}" 'BEGIN {printf "| %s | " f " (" f "–" f ") | — | — | %d |\n", label, gm, g1, g2, n}'
}

# scale_row LABEL: the median frame at 2× over the median at 1×.
scale_row() {
    local one two
    read -r -a one < <(spread "$data/frame1.game")
    read -r -a two < <(spread "$data/frame2.game")
    awk -v label="$1" -v a="${one[0]}" -v b="${two[0]}" -v n="${one[3]}" \
        'BEGIN {printf "| %s | %.2f | — | — | %d |\n", label, b / a, n}'
}

# save_row LABEL NAME: a row from savebench's "NAME MEDIAN P25 P75 MAX" lines, against its
# plain durable save.
save_row() {
    awk -v label="$1" -v name="$2" '$1 == "floor" {fm = $2; f1 = $3; f2 = $4}
        $1 == name {gm = $2; g1 = $3; g2 = $4}
        END {printf "| %s | %.3f (IQR %.3f–%.3f) | %.3f (IQR %.3f–%.3f) | %.2f | 1000 |\n",
             label, gm, g1, g2, fm, f1, f2, gm / fm}' "$data/saves"
}

table() {
    echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') on $(nproc) cores, Xvfb; $1 runs after a" \
        "warm-up, one loop for both, and $2 idle minutes of both side by side. Medians (min–max);" \
        "the floor is a bare Qt 6 window of the same size that does nothing while left alone;" \
        "a frame is a roll tick's dice drawn and sent to the X server in the game's window" \
        "(bench/frameprobe.cpp, CPU time); saves are timed in-process (bench/savebench.cpp)" \
        "against a plain write, fsync and rename."
    echo
    echo "| Figure | Game | Floor | Game / floor | n |"
    echo "|---|---|---|---|---|"
    row "Start to window mapped, ms" mapped "%.1f"
    row "Start to mushroom and dice painted, ms" painted "%.1f"
    row "Peak resident memory after 3 s, MiB" peak "%.1f"
    row "Idle in a game: wakeups per minute" idle_wakeups "%d"
    row "Idle in a game: CPU per minute, ms" idle_cpu "%.2f"
    game_row "Frame of a roll at 1×, µs CPU" frame1 "%.1f"
    game_row "Frame of a roll at 2×, µs CPU" frame2 "%.1f"
    scale_row "Frame at 2× / frame at 1×"
    row "Throw: click to settled player file, ms" throw "%.1f"
    save_row "Save of the player file, ms" player
    save_row "Save of the best result, ms" record
}

# into_readme FILE TABLE: puts TABLE between the bench markers of FILE; false without them.
into_readme() {
    local start='<!-- bench:start -->' end='<!-- bench:end -->'
    grep -qxF "$start" "$1" && grep -qxF "$end" "$1" || return 1
    awk -v start="$start" -v end="$end" -v table="$2" '
        $0 == start {print; print table; skipping = 1; next}
        $0 == end {skipping = 0}
        !skipping' "$1" >"$1.tmp"
    mv "$1.tmp" "$1"
}
