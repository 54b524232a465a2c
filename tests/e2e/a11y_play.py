#!/usr/bin/python3
"""Plays the running game through AT-SPI alone, as a screen reader would.

Usage: a11y_play.py GAME-PID PLAY-DIR CLOCK QT-VERSION. The game's calendar clock is pinned to CLOCK,
so its dice are those of the generator seeded with it. Registers a player (the name is typed
with xdotool), stakes 10 and throws by the buttons' actions, then checks what the dice, the
pocket and the bank say against those dice and the player file the game saved, that the
throw was told once, when it settled, and that the decoration is not there to read. Prints
the main window's tree, then reads the best result and the help line by line.
"""

import os
import pathlib
import struct
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

from pinned_dice import dice

ANNOUNCEMENTS = tuple(map(int, sys.argv[4].split("."))) >= (6, 8)

NAME = "Оля"
START = "Grokhty v" + os.environ["GROKHTY_VERSION"]
PLAYING = START + "  -  играет   " + NAME
DIALOG = "Регистрация нового игрока"
RECORD = "Лучший результат! :))"
PROMPT = "Введите ваше имя:"
GAME_BUTTONS = ["Новая", "Бросок", "Ставка + 10", "Всё"]
FACES = {9: "Мухомор ухмыляется", 10: "Мухомор разинул рот"}
LOOKS = {"Мухомор смотрит влево", "Мухомор смотрит вправо"}


def fail(message):
    sys.exit("FAIL: " + message)


def check(what, got, wanted):
    if got != wanted:
        fail(f"{what}: {got!r}, expected {wanted!r}")


def die(face):
    return f"Кубик: {face}"


def pump(seconds):
    """Lets the bus deliver its events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, probe, seconds=20):
    deadline = time.monotonic() + seconds
    while True:
        try:
            result = probe()
        except GLib.Error:
            result = None
        if result:
            return result
        if time.monotonic() > deadline:
            fail("timed out waiting for " + what)
        pump(0.05)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def find(root, role, name):
    for node in walk(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def window(app, role, name):
    return next((w for w in app if w is not None and w.getRole() == role and w.name == name), None)


def press(node):
    node.queryAction().doAction(0)


def press_opening_modal(node):
    """Qt answers an action once its handler returns, and a handler that opens a modal
    window returns when the window closes: the answer is not waited for."""
    Atspi.set_timeout(300, 300)
    try:
        press(node)
    except GLib.Error:
        pass
    Atspi.set_timeout(800, 15000)


def images(root):
    """The images a reader finds, in the tree's order: the mushroom and the three dice of a
    throw; the decoration and the hidden picture holders are not among them."""
    return [n for n in walk(root) if n.getRole() == pyatspi.ROLE_IMAGE]


def labels(root):
    return [n.name for n in walk(root) if n.getRole() == pyatspi.ROLE_LABEL and showing(n)]


def saved_name(data, offset):
    """The name stored at offset, after its length, and the offset past it."""
    (length,) = struct.unpack_from("<I", data, offset)
    check("the saved name", data[offset + 4 : offset + 4 + length], NAME.encode("cp1251") + b"\0")
    return offset + 4 + length


def saved_pocket(play):
    data = (play / (NAME + ".dat")).read_bytes()
    return struct.unpack_from("<I", data, saved_name(data, 0))[0]


def saved_record(play):
    data = (play / "rekord.rek").read_bytes()
    saved_name(data, 4)
    return struct.unpack_from("<I", data)[0]


def payout(throw, bank):
    kinds = len(set(throw))
    return {1: 3 * bank, 2: 2 * bank, 3: 0}[kinds]


def tree(node, depth=0):
    states = []
    if not showing(node):
        states.append("hidden")
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and not enabled(node):
        states.append("disabled")
    line = "  " * depth + f"{node.getRoleName()} {node.name!r}"
    if node.description:
        line += f" ({node.description})"
    if states:
        line += " [" + ", ".join(states) + "]"
    print(line)
    for child in node:
        if child is not None:
            tree(child, depth + 1)


def names(nodes):
    return [node.name for node in nodes]


def find_game(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    return wait_for(
        "the game on the accessibility bus",
        lambda: next((a for a in desktop if a is not None and a.get_process_id() == pid), None),
    )


def find_buttons(main_window):
    def button(name):
        return wait_for(
            f"the button «{name}»", lambda: find(main_window, pyatspi.ROLE_PUSH_BUTTON, name)
        )

    return {name: button(name) for name in GAME_BUTTONS + ["Выход"]}


def register(app, main_window, play):
    """Registers NAME through the menu and the name dialog."""
    press_opening_modal(find(main_window, pyatspi.ROLE_MENU_ITEM, "Новый игрок"))
    dialog = wait_for("the name dialog", lambda: window(app, pyatspi.ROLE_DIALOG, DIALOG))
    field = next(n for n in walk(dialog) if n.getRole() == pyatspi.ROLE_TEXT)
    check("the name field's name", field.name, PROMPT)
    labelled_by = [
        relation.getTarget(i).name
        for relation in field.getRelationSet()
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
        for i in range(relation.getNTargets())
    ]
    check("the name field labelled by", labelled_by, [PROMPT])
    field.queryComponent().grabFocus()
    wait_for("the field to take the keys", lambda: field.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "type", "--delay", "20", NAME], check=True)
    wait_for("the typed name", lambda: field.queryText().getText(0, -1) == NAME)
    press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK!"))
    wait_for("the player's caption", lambda: main_window.name == PLAYING)
    check("saved at registration", saved_pocket(play), 20)


def open_dialog(app, main_window, item, title):
    """Opens a modal window from the menu and waits for it."""
    press_opening_modal(find(main_window, pyatspi.ROLE_MENU_ITEM, item))
    return wait_for(f"the window «{title}»", lambda: window(app, pyatspi.ROLE_DIALOG, title))


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


def shown_window(pid, title):
    """The X window of the game's that is titled so, if it is mapped."""
    found = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "."],
        capture_output=True, text=True,
    ).stdout.split()
    return next((w for w in found if xdotool("getwindowname", w).strip() == title), None)


def close_by_escape(pid, title):
    """Escape closes the help and best-result windows, once they have the keys."""
    shown = wait_for(f"«{title}» on the screen", lambda: shown_window(pid, title))
    wait_for(f"«{title}» to take the keys", lambda: xdotool("getwindowfocus").strip() == shown)
    xdotool("key", "Escape")
    wait_for(f"«{title}» to close", lambda: shown_window(pid, title) is None)


def read_best_result(app, pid, main_window, play):
    dialog = open_dialog(app, main_window, "Лучший результат", RECORD)
    check("the best result read", labels(dialog), [f"{NAME}     {saved_record(play)} $"])
    close_by_escape(pid, RECORD)


def read_help(app, pid, main_window):
    """Reads the help line by line, as a reader moves along it, against its whole text."""
    dialog = open_dialog(app, main_window, "Справка", "Help")
    text = next(n for n in walk(dialog) if n.getRole() == pyatspi.ROLE_TEXT).queryText()
    lines, offset = [], 0
    while offset < text.characterCount:
        line, _, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        lines.append(line.rstrip("\n"))
        # Past the line and its line break.
        offset = max(end, offset) + 1
    check("the help read line by line", lines, text.getText(0, -1).split("\n"))
    rules = ["Правила:", "1. Вы не можете сделать ставку больше, чем "]
    check("the help's rules", lines[11:13], rules)
    close_by_escape(pid, "Help")


def main():
    pid, play, clock = int(sys.argv[1]), pathlib.Path(sys.argv[2]), int(sys.argv[3])
    faces = dice(clock)
    # The decoration draws 24 dice at start and 4 at registration.
    for _ in range(24 + 4):
        next(faces)
    thrown = [[next(faces) for _ in range(3)] for _ in range(15)][-1]
    pocket = 10 + payout(thrown, 10)
    money = [f"Карман:    {pocket} $", "Банк:    0 $"]

    app = find_game(pid)
    main_window = wait_for("the main window", lambda: window(app, pyatspi.ROLE_FRAME, START))
    # Qt sends only the events someone listens for; the listener comes once the game is on
    # the bus, which then tells it of the listener (one there before may go unnoticed).
    heard, said = [], []
    renamed, shown = "object:property-change:accessible-name", "object:state-changed:showing"
    announced = "object:announcement"

    def listen(event):
        if event.type == renamed:
            heard.append((event.source, event.source.name))
        elif event.type.startswith(announced):
            said.append(event.any_data)
        elif event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            said.append(event.source.name)

    pyatspi.Registry.registerEventListener(listen, renamed, shown, announced)
    # Looked up anew each time: a button that takes the focus back without a word is
    # described afresh to a reader, as an object that replaces the one before.
    def button(name):
        return find_buttons(main_window)[name]

    def game_buttons():
        return [enabled(button(name)) for name in GAME_BUTTONS]

    check("game buttons without a player", game_buttons(), [False] * 4)
    check("«Выход» on", enabled(button("Выход")), True)

    found = images(main_window)
    check("images a reader finds", len(found), 4)
    mushroom, throw_dice = found[0], found[1:]
    check("all in sight", [showing(image) for image in found], [True] * 4)
    check("dice at start", names(throw_dice), [die(6)] * 3)
    check("money without a player", labels(main_window)[1:], ["", ""])

    register(app, main_window, play)
    check("dice of the new game", names(throw_dice), [die(6)] * 3)
    check("money of the new game", labels(main_window)[1:], ["Карман:    20 $", "Банк:    0 $"])
    check("buttons ready", game_buttons(), [True, False, True, True])

    press(button("Ставка + 10"))
    staked = ["Карман:    10 $", "Банк:    10 $"]
    wait_for("the stake", lambda: labels(main_window)[1:] == staked)
    wait_for("«Бросок» on", lambda: enabled(button("Бросок")))

    heard.clear()
    said.clear()
    press(button("Бросок"))
    wait_for("the settled throw saved", lambda: saved_pocket(play) != 20)
    check("the pocket saved", saved_pocket(play), pocket)
    check("the dice settled", names(throw_dice), [die(f) for f in thrown])
    check("the money settled", labels(main_window)[1:], money)

    # What the reader was told: each die once, as it settled, then the money. The mushroom
    # blinks at any time, so only the face it may show is checked. The notice that says the
    # throw tells its new name too, so that a reader that keeps names reads the new sentence.
    def notice(source):
        return source.getRole() == pyatspi.ROLE_NOTIFICATION

    def told():
        return [name for source, name in heard if source != mushroom and not notice(source)]

    wait_for("the settled throw heard", lambda: len(told()) >= 5)
    pump(0.5)
    check("announced", told(), [die(f) for f in thrown] + money)
    outcome = {1: "тройка, выигрыш 30 $", 2: "пара, выигрыш 20 $", 3: "проигрыш"}[len(set(thrown))]
    sentence = f"Выпало {', '.join(map(str, thrown))}: {outcome}. Карман {pocket} $, банк 0 $."
    check("the throw told", said, [sentence])
    # From Qt 6.8 the sentence is an announcement, and the notice that keeps it is not told.
    renamed_to = [] if ANNOUNCEMENTS else [sentence]
    check("the notice renamed", [name for source, name in heard if notice(source)], renamed_to)
    face = FACES[10 if payout(thrown, 10) == 0 else 9]
    for source, name in heard:
        if source == mushroom and name not in LOOKS:
            check("the mushroom announced", name, face)

    print(f"Clock {clock}: thrown {thrown}, pocket {pocket}. The main window as a reader finds it:")
    tree(main_window)
    # Any pocket beats the empty best result.
    check("the best result saved", saved_record(play), pocket)
    read_best_result(app, pid, main_window, play)
    read_help(app, pid, main_window)
    pyatspi.Registry.deregisterEventListener(listen, renamed, shown, announced)
    press_opening_modal(button("Выход"))


main()
