"""The save rules, checked after a round against the files and the log of what each game
showed and told:

1. rekord.rek holds at least every settled pocket any game showed, unless that game told
   the player it was not saved;
2. every <name>.dat holds the last pocket shown for that player (and every entry finds it
   there), unless a game told it was not saved;
3. no two windows played one player without being told;
4. after the last game no temporary or lock file of the player's is left, in the play
   directory or in his private runtime folder;
and, under all of them, that every save file is whole, and that no game crashed or hung.

A game may tell a loss only where it had to: where the disk refused its writes (a refused
write of its own in the schedule), or after a signal ended it, on standard error, since it
may not wait long then. A file system without locks or modes, a stranger's plant and a slow
save are no reason to lose anything, so a loss told there is no excuse. A game killed with
SIGKILL cannot say what it had not saved yet: a best result it was still waiting to save,
or a save it was making when it died, is excused there."""
import os
import re
import signal
import subprocess
from dataclasses import dataclass, field

from schedule import SEEDED_PLAYERS

RECORD_LINE = "Не удается создать файл с новым рекордом!"
PLAYER_LINE = "Файл не удается создать!"
TEMPORARY = re.compile(r"^\..+\.grokhty-tmp\.[A-Za-z0-9]{6}$")
LOCK = re.compile(r"^\..+\.grokhty-lock$")
RESULTS = {"entered", "refused", "skip", "money", "settled", "nothrow", "unknown"}


@dataclass
class Shown:
    stamp: int
    start: int  # of the command that showed it
    game: int
    player: str
    pocket: int
    kind: str  # register, enter or settled
    record_unsaved: bool = False
    player_unsaved: bool = False


@dataclass
class Tell:
    stamp: int
    game: int
    file: str  # record or player
    excuses: bool
    text: str  # its fixed line and the one that says why


@dataclass
class Entry:
    game: int
    player: str
    start: int
    end: int
    told: bool


@dataclass
class GameLog:
    index: int
    end: str  # how it ended in fact: exit, quit, close, TERM, KILL
    end_stamp: int
    shown: list = field(default_factory=list)
    tells: list = field(default_factory=list)
    entries: list = field(default_factory=list)
    # A command under way when SIGKILL came: it may have saved what it never showed.
    cut_short: list = field(default_factory=list)  # (stamp, players)


def fixed_file(text):
    if RECORD_LINE in text:
        return "record"
    if PLAYER_LINE in text:
        return "player"
    return None


def read_game(index, plan, running, facts):
    """What one game showed and told, from its facts in order."""
    end = plan.end
    if running.status == -signal.SIGTERM:
        end = "KILL"  # ended before the game took the signal, with no end of its own
    last_stamp = max([f.stamp for f in facts] + [running.end_sent or 0])
    log = GameLog(index, end, running.end_sent or last_stamp)
    command, start, boxes, player, entry = None, 0, [], None, None
    for fact in facts:
        verb, _, rest = fact.text.partition(" ")
        if verb == "cmd":
            command, start, boxes = rest.split(" "), fact.stamp, []
        elif verb in ("box", "stderr"):
            # Only a box tells the player; what Qt writes on standard error tells no one.
            if verb == "box":
                boxes.append(rest)
            file = fixed_file(rest)
            if file:
                excuses = plan.write_fault is not None or (
                    verb == "stderr" and end == "TERM" and fact.stamp >= log.end_stamp)
                why = [line for line in rest.split("\\n") if line][:3:2]
                log.tells.append(Tell(fact.stamp, index, file, excuses, " / ".join(why)))
        elif verb == "entered" and command:
            name, pocket = rest.rsplit(" ", 1)
            if entry:
                entry.end = start
            entry = Entry(index, name, fact.stamp, 0, told=bool(boxes))
            log.entries.append(entry)
            player = name
            log.shown.append(Shown(fact.stamp, start, index, name, int(pocket), command[0]))
        elif verb == "settled":
            pocket, record, saved = rest.split(" ")
            log.shown.append(Shown(fact.stamp, start, index, player, int(pocket), "settled",
                                   record == "record=unsaved", saved == "player=unsaved"))
        elif verb == "ending":
            log.end_stamp = fact.stamp
        if verb in RESULTS:
            command = None
    if entry:
        entry.end = log.end_stamp
    if end == "KILL" and command:
        players = {player} | ({command[1]} if len(command) > 1 else set())
        log.cut_short.append((log.end_stamp, players))
    return log


def decode(savecheck, kind, path):
    """The pocket or best amount a save holds; None for no file; 'damaged'."""
    if not os.path.lexists(path):
        return None
    # It prints the name as the file stores it, in Windows-1251.
    done = subprocess.run([savecheck, kind, path], capture_output=True)
    if done.returncode != 0:
        return "damaged"
    words = done.stdout.split()
    return int(words[-1] if kind == "player" else words[1])


def excused_record(log, shown):
    told = [t for t in log.tells if t.file == "record" and t.stamp >= shown.start]
    if any(t.excuses for t in told):
        return True
    # Waiting on another game's save, kept for later without a word, and killed meanwhile.
    last = [s for s in log.shown if s.kind == "settled"][-1]
    return log.end == "KILL" and last.record_unsaved and not told


def excused_player(log, shown):
    return any(t.excuses for t in log.tells if t.file == "player" and t.stamp >= shown.start)


def check_record(logs, record):
    if record == "damaged" or record is None:
        return [f"1 best result: rekord.rek is {record or 'gone'}"]
    lost = [s for log in logs for s in log.shown
            if s.kind == "settled" and s.pocket > record and not excused_record(log, s)]
    if not lost:
        return []
    top = max(lost, key=lambda s: s.pocket)
    told = [t for t in logs[top.game].tells if t.file == "record" and t.stamp >= top.start]
    why = f"told «{told[-1].text}» where nothing made it lose it" if told else "told no loss"
    return [f"1 best result: rekord.rek holds {record}, but game {top.game} showed "
            f"{top.pocket} $ for {top.player} and {why}"]


UNKNOWN = object()


def player_events(logs, name):
    """What each game showed for the player, and where a killed game may have saved unseen."""
    events = [(s.stamp, "shown", s, log) for log in logs for s in log.shown if s.player == name]
    events += [(stamp, "cut", None, log) for log in logs
               for stamp, players in log.cut_short if name in players]
    return sorted(events, key=lambda e: e[0])


def check_player(logs, name, held, shared_from):
    """held: what name.dat holds at the end. shared_from: when two windows began to play him
    at once (told), or None; from then on either window's last pocket may be the file's."""
    problems = []
    expected = SEEDED_PLAYERS.get(name)
    last_of_game = {}
    for stamp, kind, shown, log in player_events(logs, name):
        if kind == "cut":
            expected = UNKNOWN
            continue
        concurrent = shared_from is not None and stamp >= shared_from
        if shown.kind == "enter" and expected is not UNKNOWN and not concurrent and \
                shown.pocket != expected:
            problems.append(f"2 player file: game {shown.game} entered {name} with "
                            f"{shown.pocket} $, but the last pocket shown for him was "
                            f"{expected} $")
        lost = shown.kind == "settled" and excused_player(log, shown)
        expected = UNKNOWN if lost else shown.pocket
        last_of_game[log.index] = expected
    if held == "damaged":
        return problems + [f"2 player file: {name}.dat is damaged"]
    allowed = set(last_of_game.values()) if shared_from is not None else {expected}
    if UNKNOWN in allowed or None in allowed:
        return problems
    if held not in allowed:
        shown = " or ".join(f"{p} $" for p in sorted(allowed))
        problems.append(f"2 player file: {name}.dat holds {held if held is not None else 'nothing'}"
                        f", but the last pocket shown for him was {shown}")
    return problems


def overlaps(logs):
    """Pairs of windows that played one player at the same time: (first, second) entries."""
    entries = [e for log in logs for e in log.entries]
    return [(a, b) for a in entries for b in entries
            if a.game != b.game and a.player == b.player and a.start <= b.start < a.end]


def check_windows(logs):
    return [f"3 one player, two windows: games {a.game} and {b.game} both played "
            f"{a.player} at once, and neither was told"
            for a, b in overlaps(logs) if not (a.told or b.told)]


def leftovers(directory):
    left = []
    for name in sorted(os.listdir(directory.play)):
        owner = os.lstat(os.path.join(directory.play, name)).st_uid
        if owner == directory.player_uid() and (TEMPORARY.match(name) or LOCK.match(name)):
            left.append(name)
    private = os.path.join(directory.runtime, "grokhty")
    if os.path.isdir(private):
        left += [os.path.join("$XDG_RUNTIME_DIR/grokhty", n) for n in sorted(os.listdir(private))]
    return left


def check(plan, games, facts, directory, savecheck, last_game_ended):
    problems = []
    logs = []
    for index, running in enumerate(games):
        mine = sorted((f for f in facts if f.game == index), key=lambda f: f.stamp)
        logs.append(read_game(index, plan.games[index], running, mine))
        if running.hung:
            problems.append(f"0 game {index} hung and was killed")
        elif running.status is not None and running.status < 0 and \
                running.status not in (-signal.SIGKILL, -signal.SIGTERM):
            problems.append(f"0 game {index} crashed: signal {-running.status}")
        elif running.status is not None and running.status > 1:
            problems.append(f"0 game {index} ended with status {running.status}")
    if not last_game_ended:
        problems.append("0 the last game, which only starts and closes, did not end")
    record = decode(savecheck, "record", os.path.join(directory.play, "rekord.rek"))
    problems += check_record(logs, record)
    shared = {}
    for a, b in overlaps(logs):
        shared[a.player] = min(shared.get(a.player, b.start), b.start)
    players = {s.player for log in logs for s in log.shown} | set(SEEDED_PLAYERS)
    for name in sorted(players):
        held = decode(savecheck, "player", os.path.join(directory.play, name + ".dat"))
        problems += check_player(logs, name, held, shared.get(name))
    problems += check_windows(logs)
    left = leftovers(directory)
    if left:
        temporaries = [n for n in left if TEMPORARY.match(os.path.basename(n))]
        others = [n for n in left if n not in temporaries]
        shown = [f"{len(temporaries)} temporary files"] if temporaries else []
        problems.append("4 left behind after the last game: " + ", ".join(shown + others))
    return problems
