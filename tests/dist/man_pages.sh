#!/usr/bin/env bash
# The man pages render without a warning from groff or man under any locale, Cyrillic in a
# terminal without it included, and the game's texts they quote in «» are the game's own:
# each is a text of the game's code, and each menu path «menu» → «item» is a menu and an
# item of it.
set -euo pipefail

cd "$(dirname "$0")/../.."
for tool in groff man; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is missing here (see tools/packages.txt)"
        exit 77
    fi
done
failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# quiet LABEL COMMAND...: COMMAND succeeds and writes nothing to stderr.
quiet() {
    local label=$1
    shift
    if ! "$@" >"$scratch/out" 2>"$scratch/err" || [[ -s $scratch/err ]]; then
        echo "FAIL: $label: $(head -n 5 "$scratch/err")" >&2
        failed=1
    fi
}

# The renderings, by the locale a reader has: label, locale, command.
for page in dist/man/*.6; do
    quiet "$page, groff -Tutf8" env LC_ALL=C.UTF-8 groff -ww -man -Tutf8 "$page"
    quiet "$page, groff -Tascii under LC_ALL=C" env LC_ALL=C groff -ww -man -Tascii "$page"
    quiet "$page, groff -Tlatin1" env LC_ALL=C groff -ww -man -Tlatin1 "$page"
    for locale in C C.UTF-8; do
        quiet "$page, man -l under LC_ALL=$locale" \
            env LC_ALL=$locale MANWIDTH=80 MAN_KEEP_FORMATTING= man --warnings=all -l "$page"
    done
done

# The game's texts as the code spells them, without the marks of the underlined letters.
sources=$(cat game/*.cpp game/*.h windows/*.cpp players/*.cpp vcl/*.cpp | tr -d '&')
menus=$(tr -d '&' <windows/MainWindow.cpp)
# Each page on lines as long as its paragraphs, so that no quote is broken.
for page in dist/man/*.6; do
    LC_ALL=C.UTF-8 groff -man -Tutf8 -rLL=3000n -P-cbou "$page" >"$scratch/page"
    while read -r quoted; do
        # An italic name in a message stands for the player's: the rest is the game's.
        readarray -t parts <<<"${quoted//name/$'\n'}"
        for part in "${parts[@]}"; do
            [[ $sources == *"$part"* ]] ||
                { echo "FAIL: $page quotes «$quoted», which the game does not say" >&2; failed=1; }
        done
    done < <(grep -o '«[^»]*»' "$scratch/page" | sed 's/^«//; s/»$//' | sort -u)
    while IFS=$'\t' read -r menu item; do
        submenu=$(sed -n "s/^ *\([A-Za-z0-9]*\) = mainMenu->AddSubmenu(\"$menu\");/\1/p" <<<"$menus")
        if [[ -z $submenu ]] || ! grep -qF "$submenu->Add(\"$item\"" <<<"$menus"; then
            echo "FAIL: $page has «$menu» → «$item», which is no item of that menu" >&2
            failed=1
        fi
    done < <(grep -o '«[^»]*» → «[^»]*»' "$scratch/page" | sed 's/^«\(.*\)» → «\(.*\)»$/\1\t\2/' | sort -u)
done
((failed == 0)) && echo "Both man pages render clean and quote the game's own texts."
exit "$failed"
