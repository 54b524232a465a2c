#!/usr/bin/env bash
# A blind player's whole game under Debian's Orca, by keys alone. Orca runs on a private
# accessibility bus with a window manager and logs every sentence it speaks; the game's
# clock is pinned, so its dice are known. Asserts what Orca said: the hint at start with
# every key, why «OK!» with no name did nothing, the player and the money at registration,
# the bank at a stake of 10 and at «Всё», the word that the dice roll, then each throw's
# dice, outcome and money as the player file holds them, first, with no focus line before
# or just after it, a menu command with its shortcut, a refused stake with nothing left,
# the money of «Новая», and flat review reading three dice, not the decoration. After every
# settle "where am I" names the stake; a throw that settles under the help is heard once as it
# closes, before the focus; Alt, Alt Alt, Alt Escape and F10 Escape during a roll leave the
# keys on the stake; F10 opens the first menu, the arrows walk the bar to «Справка» and back,
# and Alt with the Latin key of a letter opens its menu. The hint, the best result and a
# message box's text are each heard once as their window opens and again for "where am I". A
# refused name says why, and the dialog comes back with it. The pocket and the bank are named
# in the tab order, and an arrow moves on from them as Tab does. Prints how long each result
# took from the key, by Orca's own clock.
# A step that fails after a key went past the reader (see past_reader) plays the game once
# more, in a fresh run of this script; a game at fault fails the second run too.
if [[ -z ${ORCA_PLAY_ROUND:-} ]]; then
    status=0
    ORCA_PLAY_ROUND=1 bash "$0" || status=$?
    ((status == 3)) || exit "$status"
    echo "The game is played once more, since a key went past the reader."
    ORCA_PLAY_ROUND=2 exec bash "$0"
fi

# shellcheck source=lib.sh source-path=SCRIPTDIR
source "$(dirname "$0")/lib.sh"

# 2026-12-18 12:00:00 UTC.
clock=1766059200
name=Оля
here=$(dirname "$0")

# start_orca: Orca with settings of its own in the test's directory, logging what it says.
start_orca() {
    local home=$e2e_tmp/home
    mkdir -p "$home"
    # No speech server: Orca logs each sentence before it would hand it on.
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        XDG_CACHE_HOME=$home/.cache GSETTINGS_BACKEND=memory SPEECHD_CMD=/bin/false \
        LC_ALL=C.UTF-8 /usr/bin/python3 "$here/orca_logged.py" "$e2e_tmp/orca.log" \
        >"$e2e_tmp/orca.out" 2>&1 &
    local orca=$!
    own "$orca"
    wait_for 30 "Orca to speak" heard_since 0 'Screen reader on.'
    reader_first "$orca"
}

# reader_first ORCA: Qt hands each key to the reader and waits 100 ms for its answer; past
# that it gives the key to the game, whether the reader took it or not, and may match the
# next answer to the wrong key. So Orca, the accessibility bus and its registry, all of the
# test's own, get the CPU before a busy machine's other work, where the test may give it.
reader_first() {
    local pids=("$1") pid
    ((EUID == 0)) || return 0
    for pid in "${e2e_pids[@]}"; do
        # The launcher and the bus it started.
        [[ $(cat "/proc/$pid/comm" 2>/dev/null) == at-spi-bus-laun* ]] &&
            mapfile -t -O "${#pids[@]}" pids < <(echo "$pid"; pgrep -P "$pid" || true)
    done
    # The bus starts the registry detached, so it is known by the test's folder in its
    # environment, which no other test's registry holds.
    for pid in $(pgrep -x at-spi2-registr || true); do
        grep -qzF "$e2e_tmp/" "/proc/$pid/environ" 2>/dev/null && pids+=("$pid")
    done
    renice -n -10 -p "${pids[@]}" >/dev/null
}

# Where a step fails, past_reader tells whether a key may have gone past the reader while
# the test pressed the keys of this step or of the one before: Qt logged that the reader did
# not answer a key in time, or Orca, flooded, dropped events unread.
key_timeouts() {
    grep -c 'keyEventError' "$e2e_tmp/game.log" 2>/dev/null || true
}

dropped_events() {
    grep -cE 'EVENT MANAGER: (DELUGE!|[0-9]+ events pruned)' "$e2e_tmp/orca.log" 2>/dev/null || true
}

step_starts=("0 0" "0 0")
eval "lib_$(declare -f keys_to)"
keys_to() {
    step_starts=("${step_starts[1]}" "$(key_timeouts) $(dropped_events)")
    lib_keys_to "$@"
}

past_reader() {
    local timeouts dropped
    read -r timeouts dropped <<<"${step_starts[0]}"
    timeouts=$(($(key_timeouts) - timeouts)) dropped=$(($(dropped_events) - dropped))
    ((timeouts + dropped > 0)) || return 1
    echo "$timeouts keys the reader did not answer in time, $dropped floods of events it dropped"
}

# timed: every sentence Orca has said, one a line after the second of the day it said it
# at and a tab, without the voice it said it in, which Orca 48 gives as a list when it reads
# a window by flat review. Orca logs a text of several lines as it is, each line after the
# first indented: they are joined by a space.
timed() {
    awk -v q="'" '
        function whole(line) { return line ~ (q "( ?\\[?\\{.*|None)?$") }
        /^[0-9:.]+ - / { open = 0 }
        open { sub(/^[ \t]+/, ""); if ($0 != "") said = said " " $0; if (whole(said)) { print said; open = 0 }; next }
        / - SPEECH OUTPUT: / { if (whole($0)) print; else { said = $0; open = 1 } }
    ' "$e2e_tmp/orca.log" 2>/dev/null |
        sed -n "s/^\([0-9:.]*\) - SPEECH OUTPUT: '\(.*\)'\( \?\[\?{.*\|None\)\?$/\1\t\2/p" |
        awk -F'\t' -v OFS='\t' '{ split($1, t, ":"); $1 = sprintf("%.6f", t[1] * 3600 + t[2] * 60 + t[3]); print }'
}

spoken() {
    timed | cut -f2-
}

# mark: prints how many sentences Orca has said so far.
mark() {
    spoken | wc -l
}

# heard_since MARK TEXT: Orca has said a sentence holding TEXT after the first MARK ones.
heard_since() {
    spoken | tail -n +$(($1 + 1)) | grep -qF -- "$2"
}

# expect_heard MARK TEXT: waits for Orca to say TEXT after MARK.
expect_heard() {
    wait_for 20 "Orca to say '$2'; it said: $(spoken | tail -n +$(($1 + 1)))" heard_since "$@"
}

# first_line MARK TEXT: the number of the first sentence after MARK that holds TEXT.
first_line() {
    spoken | tail -n +$(($1 + 1)) | grep -nF -- "$2" | head -n 1 | cut -d: -f1
}

# orca_focus_is OBJECT: Orca's log (Orca 43's words) names OBJECT, "role | name", as its
# focus last.
orca_focus_is() {
    grep -o 'locusOfFocus: \[[^]]*\]' "$e2e_tmp/orca.log" | tail -n 1 | grep -qxF -- "locusOfFocus: [$1]"
}

# orca_took_stake: Orca's last focus, in Orca 43's words or Orca 48's, is the stake's button.
orca_took_stake() {
    orca_focus_is 'push button | Ставка + 10' ||
        grep -o "Changing locus of focus from .* to \[[^]]*\]" "$e2e_tmp/orca.log" | tail -n 1 |
        grep -qF -- "to [button: 'Ставка + 10']"
}

field_told_or_taken() {
    heard_since "$1" 'Введите ваше имя: text' || orca_focus_is 'text | Введите ваше имя:'
}

# stake_focus_since MARK: Orca has told the focus on the stake's button after MARK; Orca 43
# calls the role "push button", Orca 48 "button".
stake_focus_since() {
    spoken | tail -n +$(($1 + 1)) | grep -qE -- 'Ставка \+ 10 (push )?button'
}

# expect_not_cut MARK SENTENCE: Orca did not speak the stake's button after SENTENCE, since
# a reader that tells a focus move cuts off what it is saying. A busy Orca may tell the move
# before the sentence or not at all; told after it, within a moment, the sentence was cut.
expect_not_cut() {
    local said
    said=$(first_line "$1" "$2")
    if wait_for_quietly 2 stake_focus_since $(($1 + said)); then
        fail "Orca cut '$2' off by telling the focus after it"
    fi
}

# From Qt 6.8 the game's sentences are announcements, else notifications.
announcements=false
dpkg --compare-versions "${QT_VERSION:?}" ge 6.8 && announcements=true

# expect_before_focus MARK SENTENCE: as a window comes back, Orca said SENTENCE once after
# MARK, whole. Orca 43 speaks a notification as it comes, before the focus line, which it
# queues behind what it says within a second of a window's return; Orca 48 speaks an
# announcement after the focus line, which nothing then cuts off. A busy Orca 48 that echoes
# the key only once the window is back takes the stake for its focus without a word, as it
# echoes: then there is no focus line to come before or after.
expect_before_focus() {
    local said focus times
    expect_heard "$1" "$2"
    if $announcements; then
        wait_for 20 "Orca to tell the focus on the stake after '$2', or take it for its focus" \
            stake_told_or_taken "$1"
        wait_for_quietly 2 stake_focus_since "$1" || true
    else
        wait_for 20 "Orca to tell the focus on the stake after '$2'" stake_focus_since "$1"
    fi
    said=$(first_line "$1" "$2")
    focus=$(spoken | tail -n +$(($1 + 1)) | { grep -nE -- 'Ставка \+ 10 (push )?button' || true; } |
        head -n 1 | cut -d: -f1)
    if [[ -z $focus ]]; then
        true # taken without a word: no focus line to come before or after
    elif $announcements; then
        expect_not_cut "$1" "$2"
    else
        ((said < focus)) || fail "Orca told the focus before '$2'"
    fi
    times=$(spoken | tail -n +$(($1 + 1)) | grep -cF -- "$2")
    ((times == 1)) || fail "Orca said '$2' $times times"
}

stake_told_or_taken() {
    stake_focus_since "$1" || orca_took_stake
}

# where_am_i_stake: "where am I" names the stake's button.
where_am_i_stake() {
    local since
    since=$(mark)
    keys_to "$window" KP_Enter
    wait_for 20 "'where am I' to name the stake; Orca said: $(spoken | tail -n +$((since + 1)))" \
        stake_focus_since "$since"
}

# said_at MARK TEXT: the second at which Orca said the first sentence after MARK holding TEXT.
said_at() {
    timed | tail -n +$(($1 + 1)) | grep -F -- "$2" | head -n 1 | cut -f1
}

# expect_first MARK TEXT: after MARK Orca told no focus, of a button or of anything else, before
# the sentence holding TEXT; key echoes and the roll's word may come before it.
expect_first() {
    local said before
    said=$(first_line "$1" "$2")
    before=$(spoken | tail -n +$(($1 + 1)) | head -n $((said - 1)) | grep -vxE "$key_echoes|$rolling" || true)
    [[ -z $before ]] || fail "Orca said '$before' before '$2'"
}

# item_heard_since MARK ITEM: Orca has said the menu item ITEM, its caption and shortcut,
# after MARK, in one sentence as Orca 43 does, «Войти Ctrl+O.», or in two as Orca 48 does,
# «Войти.» then «Ctrl+O.».
item_heard_since() {
    spoken | tail -n +$(($1 + 1)) |
        awk '{ print } NR > 1 { print prev " " $0 } { prev = $0; sub(/\.$/, "", prev) }' |
        grep -qxF -- "$2."
}

# expect_item MARK ITEM: waits for Orca to say the menu item ITEM after MARK.
expect_item() {
    wait_for 20 "Orca to say the item '$2'; it said: $(spoken | tail -n +$(($1 + 1)))" \
        item_heard_since "$@"
}

# keys_heard TEXT KEY...: presses the keys in the main window and waits for Orca to say TEXT.
keys_heard() {
    local text=$1 since
    shift
    since=$(mark)
    keys_to "$window" "$@"
    expect_heard "$since" "$text"
}

# expect_money_heard MARK PANEL AMOUNT: waits for Orca to name the pocket or the bank, PANEL,
# holding AMOUNT dollars, after MARK.
expect_money_heard() {
    wait_for 20 "Orca to name '$2' with $3 \$; it said: $(spoken | tail -n +$(($1 + 1)))" \
        money_heard_since "$@"
}

money_heard_since() {
    spoken | tail -n +$(($1 + 1)) | grep -qE -- "^$2: +$3 \\\$"
}

# keys_heard_focus_on_stake KEY...: presses the keys, and Orca tells the focus on the stake.
keys_heard_focus_on_stake() {
    local since
    since=$(mark)
    keys_to "$window" "$@"
    wait_for 20 "Orca to tell the focus on the stake; it said: $(spoken | tail -n +$((since + 1)))" \
        stake_focus_since "$since"
}

# A failure shows what Orca said up to then, and what it wrote beside its log.
fail() {
    local why
    echo "FAIL: $*" >&2
    echo "What Orca said:" >&2
    spoken >&2
    tail -n 20 "$e2e_tmp/orca.out" >&2
    if [[ $ORCA_PLAY_ROUND == 1 ]] && why=$(past_reader); then
        echo "A key may have gone past the reader in this step or the one before: $why." >&2
        exit 3
    fi
    exit 1
}

money() {
    echo "Карман $1 \$, банк $2 \$."
}

# What Orca says of keys, the rest of the hint of «Бросок», the role that Orca 48 says on a
# line of its own before an announcement, and the word the game says as the dice start to roll.
key_echoes='(space|tab|left control|left shift|[a-z]) ?|Бросить грохты\.|notification'
rolling=Катятся.

# thrown N: the three dice that the Nth throw of the game settles on: the start draws 24
# dice, registration 4, each throw 15 ticks of three, and each «Новая» ($new_games) 4.
new_games=0
thrown() {
    local first=$((24 + 4 + 4 * new_games + 45 * $1))
    "$here/pinned_dice.py" "$clock" "$first" | tail -n 3 | paste -sd ' '
}

# stake_heard ten|all: stakes 10 by Space on «Ставка + 10», or everything by Tab and Space on
# «Всё», from which the focus comes back to the stake; Orca tells the money; $bank is the stake.
stake_heard() {
    if [[ $1 == ten ]]; then
        bank=10
        keys_heard "Ставка принята. $(money $((pocket - bank)) $bank)" space
    else
        bank=$pocket
        keys_heard "Ставка принята. $(money 0 $bank)" Tab space
    fi
    pocket=$((pocket - bank))
}

# settled N: the sentence of the Nth throw's dice, its outcome and the money after it, with
# the money in $pocket and the best result in $best.
settled() {
    local a b c won verdict
    read -r a b c <<<"$(thrown "$1")"
    case $(printf '%s\n' "$a" "$b" "$c" | sort -u | wc -l) in
    1) won=$((3 * bank)) verdict="тройка, выигрыш $((3 * bank)) \$" ;;
    2) won=$((2 * bank)) verdict="пара, выигрыш $((2 * bank)) \$" ;;
    *) won=0 verdict=проигрыш ;;
    esac
    pocket=$((pocket + won))
    ((pocket > best)) && best=$pocket
    result="Выпало $a, $b, $c: $verdict. $(money "$pocket" 0)"
}

# throw_heard N: goes on to «Бросок» and throws; Orca tells the roll, then, first, the Nth
# throw's dice, its outcome and the money after it, which the player file holds; "where am I"
# names the stake after it.
throw_heard() {
    local since key
    settled "$1"
    keys_heard Бросок Tab
    since=$(mark)
    keys_heard "$result" space
    expect_heard "$since" "$rolling"
    expect_first "$since" "Выпало"
    expect_not_cut "$since" "Выпало"
    key=$(said_at "$since" space)
    echo "key to result: $(awk -v k="$key" -v r="$(said_at "$since" Выпало)" \
        'BEGIN { printf "%.3f", r - k }') s"
    saved_pocket "$play/$name.dat" "$name" "$pocket" >/dev/null
    where_am_i_stake
}

# pocket_saved: the player file holds $pocket.
pocket_saved() {
    cmp -s "$play/$name.dat" <(player_bytes "$name" "$pocket")
}

# rolling_then WINDOW KEY...: throws by Space, and once Orca says the dice roll, presses the
# keys. Qt holds a plain key until the reader has answered for it, but a shortcut acts at
# once, so a shortcut pressed just after Space can reach the game before the Space does.
rolling_then() {
    local id=$1 since
    shift
    since=$(mark)
    keys_to "$id" space
    expect_heard "$since" "$rolling"
    keys_to "$id" "$@"
}

# read_again WHAT TITLE TEXT OPENED: "where am I" in the window titled TITLE reads WHAT, TEXT,
# again; since OPENED, as the window opened, Orca has read it twice: then and when asked.
read_again() {
    local what=$1 title=$2 text=$3 opened=$4 asked times
    asked=$(mark)
    keys_to "$(wait_window "$title")" KP_Enter
    wait_for 20 "'where am I' to read $what; Orca said: $(spoken | tail -n +$((asked + 1)))" \
        heard_since "$asked" "$text"
    times=$(spoken | tail -n +$((opened + 1)) | grep -cF -- "$text")
    ((times == 2)) || fail "Orca read $what $times times, not once as it opened and once when asked"
}

# throw_under_help N: throws and opens the help while the dice roll; the Nth throw settles
# under it, and is heard once as it closes, before the focus on the stake.
throw_under_help() {
    local since
    settled "$1"
    keys_heard Бросок Tab
    rolling_then "$window" F1
    wait_window Help >/dev/null
    wait_for 20 "the throw to settle under the help" pocket_saved
    since=$(mark)
    heard_since "$since" Выпало && fail "Orca said the throw under the help"
    close_by_escape Help
    expect_before_focus "$since" "$result"
    where_am_i_stake
}

# throw_through_bar N KEY...: throws, presses KEYS on the menu bar while the dice roll; the
# Nth throw is heard, and Space then stakes 10 again.
throw_through_bar() {
    local n=$1 since
    shift
    settled "$n"
    keys_heard Бросок Tab
    since=$(mark)
    rolling_then "$window" "$@"
    expect_heard "$since" "$result"
    where_am_i_stake
}

# close_heard TITLE: Escape closes the window titled TITLE, and Orca is back on the stake.
# Orca 48 says only the window's title where the focus it last knew there is where it went
# back to; "where am I" then names the stake.
close_heard() {
    local since
    since=$(mark)
    close_by_escape "$1"
    if wait_for_quietly 5 stake_focus_since "$since"; then return; fi
    $announcements || fail "Orca did not tell the focus on the stake; it said: $(spoken | tail -n +$((since + 1)))"
    where_am_i_stake
}

# flat_review: has Orca read the whole window by flat review; prints the mark it began at.
# Orca counts a double press by when the keys reach it, so a busy Orca may take the two
# for single presses, which only read the focused button: then they are pressed again.
flat_review() {
    local since tries
    for tries in 1 2 3; do
        since=$(mark)
        keys_to "$window" KP_Add KP_Add
        if wait_for_quietly 5 heard_since "$since" 'игра в кости на удачу'; then
            echo "$since"
            return
        fi
    done
    fail "flat review did not read the window in $tries tries"
}

start_x
two_layouts
start_a11y_bus
openbox >"$e2e_tmp/openbox.log" 2>&1 &
own "$!"
start_orca

play=$(new_play_dir)
empty_record >"$play/rekord.rek"
run_in "$play" env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LD_PRELOAD="$PIN_CLOCK" PINNED_CLOCK=$clock \
    "$GROKHTY"
window=$(wait_window "$main_caption")
# The hint is read once as the window opens, and again when asked.
hint='Игрока нет. Новый игрок: Ctrl+N. Войти: Ctrl+O. Справка: F1. Лучший результат: Ctrl+H. Выход: Ctrl+Q.'
expect_heard 0 "$hint"
read_again 'the hint' "$main_caption" "$hint" 0

keys_to "$window" ctrl+n
dialog=$(wait_window 'Регистрация нового игрока')
wait_for 10 "the dialog to take the keys" focused "$dialog"
# «OK!» with no name says why it did nothing, and the keys go back to the field, which Orca
# tells. A busy Orca may read the keys only after the focus has come back: then it takes the
# field for its focus without a word, or skips the move to «OK!» as superseded and sees no
# move at all. Its log still names the field as its focus once it has said the notice.
since=$(mark)
keys_to "$dialog" Tab space
expect_heard "$since" 'Сначала введите имя.'
wait_for 20 "Orca to tell the name field again, or take it for its focus" \
    field_told_or_taken "$since"
layout russian
type_text 20 "$name"
since=$(mark)
keys_to "$dialog" Tab space
expect_heard "$since" "Играет $name. $(money 20 0)"
expect_before_focus "$since" "Играет $name"

pocket=20
best=0
stake_heard ten
throw_heard 1
stake_heard all
throw_heard 2

# Two presses of the keypad's plus read the whole window as flat review sees it, line by
# line down to the status bar: the dice of the last throw and no others.
since=$(flat_review)
read -r a b c <<<"$(thrown 2)"
expect_heard "$since" "Кубик: $a Кубик: $b Кубик: $c"
dice=$(spoken | tail -n +$((since + 1)) | grep -o 'Кубик' | wc -l)
((dice == 3)) || fail "flat review read $dice dice"

# The game's menu, opened by its letter, reads its first command with the command's shortcut;
# Escape leaves it, and the focus is back on the stake.
keys_heard 'Ctrl+O' alt+Cyrillic_i
since=$(mark)
keys_to "$window" Escape
wait_for 20 "Orca to tell the focus on the stake; it said: $(spoken | tail -n +$((since + 1)))" \
    stake_focus_since "$since"

# F10 opens the first menu, with its first command; the arrows walk the bar to «Справка» and
# back, each step read as its item, with no word of the stake until Escape leaves the bar.
since=$(mark)
keys_to "$window" F10
expect_item "$since" 'Войти Ctrl+O'
for step in 'Right:Лучший результат Ctrl+H' 'Right:Справка' 'Left:Лучший результат Ctrl+H' 'Left:Войти Ctrl+O'; do
    walked=$(mark)
    xdotool key --delay 50 "${step%%:*}"
    expect_item "$walked" "${step#*:}"
done
! stake_focus_since "$since" || fail "Orca told the stake during the walk: $(spoken | tail -n +$((since + 1)))"
since=$(mark)
xdotool key --delay 50 Escape
wait_for 20 "Orca to tell the focus on the stake; it said: $(spoken | tail -n +$((since + 1)))" \
    stake_focus_since "$since"

# On the Latin layout, Alt and the key of «И» open «Игра» too.
since=$(mark)
layout latin
xdotool key --delay 50 alt+b
expect_heard "$since" 'Ctrl+O'
since=$(mark)
keys_to "$window" Escape
wait_for 20 "Orca to tell the focus on the stake; it said: $(spoken | tail -n +$((since + 1)))" \
    stake_focus_since "$since"

# With nothing left to stake, the refusal names what starts again.
((pocket > 0)) || keys_heard "Не хватает денег. $(money 0 0) Начать заново: «Новая»." space

# From the stake, Tab and Tab reach «Новая» when no stake is down.
keys_heard "Новая игра. $(money 20 0)" Tab Tab space
pocket=20
new_games=1

# A throw that settles under the help is heard once it closes; the menu bar used during a
# roll, by Alt alone, Alt twice, Alt and Escape or F10 and Escape, keeps the keys on the stake.
throw=3
stake_heard ten
throw_under_help $throw
for bar_keys in alt "alt alt" "alt Escape" "F10 Escape"; do
    if ((pocket < 10)); then
        keys_heard "Новая игра. $(money 20 0)" Tab Tab space
        pocket=20
        new_games=$((new_games + 1))
    fi
    throw=$((throw + 1))
    stake_heard ten
    # shellcheck disable=SC2086 # the keys, one a word
    throw_through_bar $throw $bar_keys
done

# The pocket and the bank take the focus in the tab order, and the reader names them; from
# them an arrow moves on as Tab and Shift+Tab do.
since=$(mark)
keys_to "$window" shift+Tab
expect_money_heard "$since" Банк 0
keys_heard_focus_on_stake Down
since=$(mark)
keys_to "$window" Tab Tab Tab
expect_money_heard "$since" Карман "$pocket"
keys_heard 'Новая' Left
keys_heard 'Всё' shift+Tab
keys_heard_focus_on_stake shift+Tab

keys_heard 'Help dialog' F1
close_heard Help
# The best result is read once as its window opens, and again when asked.
best_text="$name     $best \$"
opened=$(mark)
keys_heard 'Лучший результат! :)) dialog' ctrl+h
expect_heard "$opened" "$best_text"
read_again 'the best result' 'Лучший результат! :))' "$best_text" "$opened"
close_heard 'Лучший результат! :))'

# A name that cannot name a file is refused with the reason, and the dialog comes back with
# the name; its close box leaves it, and the keys go back to the stake.
keys_to "$window" ctrl+n
dialog=$(wait_window 'Регистрация нового игрока')
wait_for 10 "the dialog to take the keys" focused "$dialog"
layout latin
type_text 20 /
since=$(mark)
keys_to "$dialog" Tab space
expect_heard "$since" 'Файл не удается создать!'
expect_heard "$since" 'Имя игрока становится именем его файла'
refused=$(first_line "$since" 'Файл не удается создать!')
reason=$(first_line "$since" 'Имя игрока становится именем его файла')
((refused <= reason)) || fail "Orca read the reason before 'Файл не удается создать!'"
since=$(mark)
keys_to "$(wait_window 'Грохты')" Return
dialog=$(wait_window 'Регистрация нового игрока')
wait_for 10 "the dialog to take the keys back" focused "$dialog"
expect_heard "$since" 'Введите ваше имя: text'
since=$(mark)
keys_to "$dialog" KP_Enter
expect_heard "$since" '/'
since=$(mark)
keys_to "$dialog" alt+F4
wait_for 10 "the dialog to close" window_gone "$dialog"
wait_for 20 "Orca to tell the focus on the stake; it said: $(spoken | tail -n +$((since + 1)))" \
    stake_focus_since "$since"

# A message box reads its text once as it opens, with its button, and again for "where am I";
# the «&» of a name is read as typed.
box_name='Я&Ты'
box_text="Не могу найти игрока с именем - $box_name !"
keys_to "$window" ctrl+o
dialog=$(wait_window 'Вход в игру')
wait_for 10 "the dialog to take the keys" focused "$dialog"
layout russian
type_text 20 "$box_name"
since=$(mark)
keys_to "$dialog" Tab space
wait_for 20 "Orca to read the box; it said: $(spoken | tail -n +$((since + 1)))" \
    heard_since "$since" "$box_text"
read_again "the box's text" Грохты "$box_text" "$since"
close_heard Грохты

# From Qt 6.8 the sentences are announcements, which Orca 48 says without a role word; before
# it they are notifications, whose role Orca says first.
if $announcements && spoken | grep -qw notification; then
    fail "Orca said a role word before a sentence"
fi

keys_to "$window" ctrl+q
expect_exit 1
echo "What Orca said:"
spoken
