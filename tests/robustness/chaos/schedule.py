"""One round of the chaos test, drawn from its seed: which games play in one fresh play
directory, what each does and when, how each ends, which saves are slowed, which calls the
file system refuses, and what a stranger plants. The same seed always draws the same round."""
import random
from dataclasses import dataclass, field
from typing import Optional

# Players of the play directory. The first three have files before the round starts, with
# pockets far apart and above the best result, so that the first throw of each beats it and
# their games save the best result at once, and one that lands lower shows.
NAMES = ["vasya", "petya", "Маша", "Гоша"]
SEEDED_PLAYERS = {"vasya": 900, "petya": 500, "Маша": 300}

# A player's own ends come twice as often as a signal: they are the ones that must wait.
ENDS = ["exit", "quit", "close"] * 2 + ["TERM", "KILL"]
SIGNAL_ENDS = {"TERM", "KILL"}

# What a file system refuses for every game of the round: one without locks (NFS without
# lockd), or one that keeps no modes (exFAT, FAT). A sound game saves there all the same.
FILE_SYSTEMS = [
    (None, 78),
    (("flock", "ENOLCK"), 7),
    (("flock", "EOPNOTSUPP"), 3),
    (("fchmod", "EPERM"), 12),
]
# A disk that refuses one game's writes: the game may lose a save there, but must say so.
WRITE_CALLS = ["fwrite", "fflush", "fsync", "fclose", "rename"]
WRITE_ERRORS = ["ENOSPC", "EIO"]


@dataclass
class Command:
    at_ms: int  # from the round's start; sent then, or once the command before is done
    line: str


@dataclass
class Game:
    index: int
    start_ms: int
    commands: list
    end: str
    end_ms: int  # from the round's start: the signal, or the end command as any other
    sync_delay_ms: int
    rename_delay_ms: int
    dice_seed: int
    # A refused write of this game's own: (call, errno, nths), or None.
    write_fault: Optional[tuple] = None
    # SIGSTOP at this moment from the round's start, SIGCONT after stop_for_ms.
    stop_ms: Optional[int] = None
    stop_for_ms: int = 0


@dataclass
class Plant:
    at_ms: int
    name: str  # of the file a stranger makes in the play directory
    held: bool  # and holds a flock on


@dataclass
class Round:
    seed: int
    games: list
    file_system: Optional[tuple]
    shared: bool  # a sticky folder anyone may write in
    plants: list = field(default_factory=list)


def weighted(rng, choices):
    return rng.choices([c for c, _ in choices], weights=[w for _, w in choices])[0]


def entry(rng, name):
    verb = "enter" if name in SEEDED_PLAYERS and rng.random() < 0.6 else "register"
    return f"{verb} {name}"


def moves(rng, first_name):
    """What a player does, in order: an entry, then stakes and throws, now and then a new
    game or another player; or, in a short game, one throw and the end."""
    lines = [entry(rng, first_name)]
    if rng.random() < 0.4:
        return lines + ["stake"] * rng.randint(1, 2) + ["throw"]
    for _ in range(rng.randint(3, 9)):
        kind = weighted(rng, [("stake", 6), ("all", 2), ("new", 1), ("entry", 1)])
        if kind == "stake":
            lines += ["stake"] * rng.randint(1, 3) + ["throw"]
        elif kind == "all":
            lines += ["all", "throw"]
        elif kind == "new":
            lines.append("new")
        else:
            lines.append(entry(rng, rng.choice(NAMES)))
    # The last throw comes just before the end: a best result may still wait to be saved.
    if lines[-1] != "throw":
        lines += ["stake", "throw"]
    return lines


def moments(rng, lines, start, burst_ms, length_ms):
    """When each command comes: at random over the round; in a round in step, every game's
    first throw within a moment of burst_ms, as players who throw together."""
    if burst_ms is None:
        return sorted(rng.randint(start, length_ms) for _ in lines)
    first = lines.index("throw") + 1
    together = sorted(rng.randint(burst_ms, burst_ms + 800) for _ in lines[1:first])
    late = sorted(rng.randint(burst_ms + 800, length_ms) for _ in lines[first:])
    return [rng.randint(start, start + 200)] + together + late


def slow(rng):
    return rng.choice([300, 700, 1500]) if rng.random() < 0.8 else 0


def draw_game(rng, index, first_name, length_ms, burst_ms, disk, file_system):
    """A game whose commands come at random moments over the round's length, all games'
    over the same, so that they play and save at the same time."""
    start = rng.randint(0, 300)
    lines = moves(rng, first_name)
    times = moments(rng, lines, start, burst_ms, length_ms)
    commands = [Command(at, line) for at, line in zip(times, lines)]
    end = rng.choice(ENDS)
    if end in SIGNAL_ENDS:
        end_ms = rng.randint(start + 200, length_ms + 1500)
    else:
        pause = rng.randint(0, 300) if rng.random() < 0.7 else rng.randint(300, 1500)
        end_ms = times[-1] + pause
    game = Game(
        index=index,
        start_ms=start,
        commands=commands,
        end=end,
        end_ms=end_ms,
        # One slow disk slows every game of the directory alike, or a game is slowed alone.
        sync_delay_ms=disk[0] if disk else slow(rng),
        rename_delay_ms=disk[1] if disk else slow(rng),
        dice_seed=rng.randint(1, 2**31),
    )
    # One refusal a game: a refused write only where the file system refuses nothing.
    if file_system is None and rng.random() < 0.15:
        nths = sorted(rng.sample(range(1, 9), rng.randint(1, 3)))
        game.write_fault = (rng.choice(WRITE_CALLS), rng.choice(WRITE_ERRORS), nths)
    if rng.random() < 0.25:
        game.stop_ms = rng.randint(start + 200, length_ms)
        game.stop_for_ms = rng.randint(200, 1500)
    return game


def lock_name(file_name):
    return "." + file_name + ".grokhty-lock"


def draw_plants(rng, length_ms):
    # The best result is the one file every game of the directory saves.
    targets = ["rekord.rek"] * 6 + [name + ".dat" for name in NAMES]
    plants = []
    for _ in range(rng.randint(1, 2)):
        at = 0 if rng.random() < 0.6 else rng.randint(0, length_ms)
        plants.append(Plant(at, lock_name(rng.choice(targets)), rng.random() < 0.4))
    return plants


def draw_round(seed, strangers):
    """strangers: whether a second user can plant (the runner is root)."""
    rng = random.Random(seed)
    file_system = weighted(rng, FILE_SYSTEMS)
    length_ms = rng.randint(2500, 6000)
    # Two to four games, mostly of players of their own, so that they save at once, and
    # now and then of one player, who must not be played twice at once.
    count = rng.randint(2, 4)
    names = rng.sample(NAMES, count)
    firsts = [names[i] if rng.random() < 0.75 else rng.choice(names) for i in range(count)]
    burst_ms = rng.randint(300, 1200) if rng.random() < 0.7 else None
    disk = (slow(rng), slow(rng)) if rng.random() < 0.8 else None
    games = [draw_game(rng, i, firsts[i], length_ms, burst_ms, disk, file_system)
             for i in range(count)]
    shared = strangers and rng.random() < 0.55
    plants = draw_plants(rng, length_ms) if shared else []
    return Round(seed, games, file_system, shared, plants)
