"""Plays one round: starts its games in a fresh play directory, sends each its commands and
signals on time, plants what a stranger plants, and keeps a log of every fact each game
told. Signals go only to this round's own games, and only while they are unreaped."""
import os
import selectors
import shutil
import signal
import subprocess
import time
from dataclasses import dataclass, field
from typing import Optional

from schedule import NAMES, SEEDED_PLAYERS, Command

# A stranger: the second user of the machine.
STRANGER = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"]
# The stranger's hand: makes the file, and holds a flock on it if asked, until told to go.
# While a game's own lock file lies there, he tries again, as a hostile user would.
PLANT = """
import fcntl, os, sys, time
while True:
    try:
        fd = os.open(sys.argv[1], os.O_RDWR | os.O_CREAT | os.O_NOFOLLOW, 0o666)
        if sys.argv[2] == "held":
            fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        print("planted", flush=True)
        break
    except OSError:
        time.sleep(0.02)
sys.stdin.read()
"""
# One that any user may run, not one of this user's own.
SYSTEM_PYTHON = shutil.which("python3", path="/usr/bin:/bin") or "python3"
SIGNALS = {"TERM": signal.SIGTERM, "KILL": signal.SIGKILL}
# What Qt's offscreen platform says of itself, which tells nothing of the game.
QT_NOISE = ("This plugin does not support",)
# A game that has not ended this long after it was told to has hung.
HANG_S = 30
EMPTY_RECORD = b"\0\0\0\0\1\0\0\0\0"


def player_bytes(name, pocket):
    raw = name.encode("cp1251") + b"\0"
    return len(raw).to_bytes(4, "little") + raw + pocket.to_bytes(4, "little")


@dataclass
class Fact:
    stamp: int  # monotonic nanoseconds
    game: int
    text: str


@dataclass
class Running:
    plan: object
    proc: subprocess.Popen
    started: int
    ready: bool = False
    busy: bool = False
    next_command: int = 0
    pocket: Optional[int] = None  # as last shown, and the bank
    bank: int = 0
    end_sent: Optional[int] = None  # when the end was sent (a signal) or asked for
    stopped: bool = False
    continued: bool = False
    status: Optional[int] = None
    hung: bool = False
    retries: int = 0
    player: Optional[str] = None
    buffers: dict = field(default_factory=dict)


class Directory:
    """The round's fresh play directory, the player's home and private runtime folder."""

    def __init__(self, root, seed, player_uid, shared):
        self.root = os.path.join(root, f"round-{seed}")
        self.play = os.path.join(self.root, "play")
        self.home = os.path.join(self.root, "home")
        self.runtime = os.path.join(self.root, "run")
        os.mkdir(self.root, 0o711)
        for path in (self.play, self.home, self.runtime):
            os.mkdir(path, 0o700)
        self.uid = player_uid
        self.write("rekord.rek", EMPTY_RECORD)
        for name, pocket in SEEDED_PLAYERS.items():
            self.write(name + ".dat", player_bytes(name, pocket))
        if player_uid is not None:
            for path in (self.play, self.home, self.runtime):
                os.chown(path, player_uid, player_uid)
        if shared:
            # A folder anyone may write in, as a shared XDG_DATA_HOME; the player's files stay his.
            os.chown(self.play, 0, 0)
            os.chmod(self.play, 0o1777)

    def player_uid(self):
        return os.getuid() if self.uid is None else self.uid

    def write(self, name, data):
        path = os.path.join(self.play, name)
        with open(path, "wb") as out:
            out.write(data)
        os.chmod(path, 0o644)
        if self.uid is not None:
            os.chown(path, self.uid, self.uid)

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class Round:
    def __init__(self, plan, tools, directory, log, stopping):
        self.plan = plan
        self.stopping = stopping
        self.tools = tools
        self.dir = directory
        self.log = log  # (stamp, game, text); game -1 is the runner itself
        self.facts = []
        self.selector = selectors.DefaultSelector()
        self.games = []
        self.plants = []
        self.t0 = time.monotonic_ns()

    # -- processes --------------------------------------------------------------------------

    def as_player(self, command):
        if self.dir.uid is None:
            return command
        uid = str(self.dir.uid)
        return ["setpriv", f"--reuid={uid}", f"--regid={uid}", "--clear-groups", "--"] + command

    def game_env(self, faults):
        env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.dir.home,
            "XDG_RUNTIME_DIR": self.dir.runtime,
            "LANG": "C.UTF-8",
        }
        return env, [f"{k}={v}" for k, v in faults.items()]

    def faults_of(self, game):
        faults = {"LD_PRELOAD": self.tools.faults}
        if self.plan.file_system:
            call, error = self.plan.file_system
            faults.update(FAULT_CALL=call, FAULT_ERRNO=error, FAULT_NTH="0")  # every call
        if game is not None:
            if game.write_fault:
                call, error, nths = game.write_fault
                faults.update(FAULT_CALL=call, FAULT_ERRNO=error,
                              FAULT_NTH=",".join(map(str, nths)))
            if game.sync_delay_ms:
                faults["FAULT_SYNC_DELAY_MS"] = str(game.sync_delay_ms)
            if game.rename_delay_ms:
                faults["FAULT_RENAME_DELAY_MS"] = str(game.rename_delay_ms)
            faults["CHAOS_DICE_SEED"] = str(game.dice_seed)
        return faults

    def spawn(self, index, game):
        env, assignments = self.game_env(self.faults_of(game))
        command = self.as_player(["/usr/bin/env"] + assignments + [self.tools.game])
        proc = subprocess.Popen(command, cwd=self.dir.play, env=env, stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        running = Running(plan=game, proc=proc, started=time.monotonic_ns())
        for stream, kind in ((proc.stdout, "out"), (proc.stderr, "err")):
            os.set_blocking(stream.fileno(), False)
            running.buffers[kind] = b""
            self.selector.register(stream, selectors.EVENT_READ, (index, kind))
        self.note(-1, f"game {index} started as pid {proc.pid}")
        return running

    def note(self, game, text, stamp=None):
        self.log.append((stamp or time.monotonic_ns(), game, text))

    def send(self, index, running, line):
        try:
            running.proc.stdin.write((line + "\n").encode())
            running.proc.stdin.flush()
        except (BrokenPipeError, ValueError):
            self.note(index, f"could not send {line}: the game is gone")

    def signal(self, index, running, name, number):
        # send_signal signals only a child not yet reaped.
        running.proc.send_signal(number)
        self.note(-1, f"SIG{name} to game {index}")

    # -- facts ------------------------------------------------------------------------------

    def read(self, key_stream, index, kind):
        running = self.games[index]
        chunk = b""
        try:
            chunk = os.read(key_stream.fileno(), 65536)
        except BlockingIOError:
            return
        if not chunk:
            self.selector.unregister(key_stream)
            key_stream.close()
            return
        running.buffers[kind] += chunk
        *lines, running.buffers[kind] = running.buffers[kind].split(b"\n")
        for raw in lines:
            line = raw.decode("utf-8", "replace")
            if kind == "err":
                if not line.startswith(QT_NOISE):
                    self.fact(index, time.monotonic_ns(), "stderr " + line)
                continue
            stamp, _, text = line.partition(" ")
            self.fact(index, int(stamp) if stamp.isdigit() else time.monotonic_ns(), text)

    def fact(self, index, stamp, text):
        self.facts.append(Fact(stamp, index, text))
        self.note(index, text, stamp)
        running = self.games[index]
        verb = text.split(" ", 1)[0]
        if verb == "ready":
            running.ready = True
        if verb == "entered":
            running.player = text.split(" ")[1]
        if verb == "refused" and running.retries < 2:
            # A player refused here goes on as another that no game plays, so that the game
            # plays all the same.
            running.retries += 1
            played = {g.player for g in self.games if g and g.status is None}
            name = next((n for n in NAMES if n not in played), NAMES[0])
            how = "enter" if name in SEEDED_PLAYERS else "register"
            running.plan.commands.insert(running.next_command, Command(0, f"{how} {name}"))
        if verb == "money":
            running.pocket, running.bank = (int(w) if w.isdigit() else 0
                                            for w in text.split(" ")[1:3])
        elif verb in ("entered", "settled"):
            running.pocket, running.bank = int(text.split(" ")[-1 if verb == "entered" else 1]), 0
        if verb in ("entered", "refused", "skip", "money", "settled", "nothrow", "unknown"):
            running.busy = False

    # -- the schedule -----------------------------------------------------------------------

    def ms_since(self, stamp):
        return (time.monotonic_ns() - stamp) // 1_000_000

    def step(self, index, running, elapsed):
        """Sends what is due: signals at their moment, a command at its moment once the
        one before is done. elapsed: since the round's start, in ms."""
        game = running.plan
        if running.status is not None:
            return
        if not running.ready and self.ms_since(running.started) > HANG_S * 1000 and \
                not running.hung:
            running.hung = True
            self.note(-1, f"game {index} has not started in {HANG_S} s")
            self.signal(index, running, "KILL", signal.SIGKILL)
        if game.stop_ms is not None and not running.stopped and elapsed >= game.stop_ms \
                and running.end_sent is None:
            running.stopped = True
            self.signal(index, running, "STOP", signal.SIGSTOP)
        if running.stopped and not running.continued and \
                elapsed >= game.stop_ms + game.stop_for_ms:
            running.continued = True
            self.signal(index, running, "CONT", signal.SIGCONT)
        if running.end_sent is not None:
            if self.ms_since(running.end_sent) > HANG_S * 1000 and not running.hung:
                running.hung = True
                self.note(-1, f"game {index} has not ended {HANG_S} s after its end")
                self.signal(index, running, "KILL", signal.SIGKILL)
            return
        # Every signal waits for the SIGCONT of a stop, so that none is lost on a stopped game.
        if running.stopped and not running.continued:
            return
        if game.end in SIGNALS and elapsed >= game.end_ms:
            running.end_sent = time.monotonic_ns()
            self.signal(index, running, game.end, SIGNALS[game.end])
            return
        if not running.ready or running.busy:
            return
        if running.next_command < len(game.commands):
            command = game.commands[running.next_command]
            if elapsed < command.at_ms:
                return
            running.next_command += 1
            running.busy = True
            self.send(index, running, self.playable(running, command.line))
        elif game.end not in SIGNALS and elapsed >= game.end_ms:
            running.end_sent = time.monotonic_ns()
            self.send(index, running, game.end)

    @staticmethod
    def playable(running, line):
        """A broke player starts a new game where the schedule has him stake."""
        if line in ("stake", "all") and running.pocket == 0 and running.bank == 0:
            return "new"
        return line

    def reap(self, index, running):
        if running.status is None and running.proc.poll() is not None:
            running.status = running.proc.returncode
            running.proc.stdin.close()
            self.note(-1, f"game {index} ended with status {running.status}")

    def plant(self, plant):
        path = os.path.join(self.dir.play, plant.name)
        proc = subprocess.Popen(STRANGER + [SYSTEM_PYTHON, "-c", PLANT, path,
                                            "held" if plant.held else "file"],
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE, cwd="/")
        self.note(-1, f"stranger sets out to plant {plant.name}"
                      f"{' and hold a flock on it' if plant.held else ''}")
        self.selector.register(proc.stdout, selectors.EVENT_READ, (-1, plant.name))
        self.plants.append(proc)

    def planted(self, stream, name):
        said = os.read(stream.fileno(), 1024).decode().strip()
        self.selector.unregister(stream)
        self.note(-1, f"stranger at {name}: {said or 'gave up'}")

    def play(self):
        plan = self.plan
        pending = sorted(plan.plants, key=lambda p: p.at_ms)
        self.games = [None] * len(plan.games)
        while not self.stopping.is_set():
            elapsed = self.ms_since(self.t0)
            while pending and pending[0].at_ms <= elapsed:
                self.plant(pending.pop(0))
            for index, game in enumerate(plan.games):
                if self.games[index] is None and elapsed >= game.start_ms:
                    self.games[index] = self.spawn(index, game)
            for index, running in enumerate(self.games):
                if running:
                    self.step(index, running, elapsed)
            for key, _ in self.selector.select(timeout=0.01):
                index, kind = key.data
                if index < 0:
                    self.planted(key.fileobj, kind)
                else:
                    self.read(key.fileobj, index, kind)
            for index, running in enumerate(self.games):
                if running:
                    self.reap(index, running)
            if all(r and r.status is not None for r in self.games) and not pending and \
                    all(key.data[0] < 0 for key in self.selector.get_map().values()):
                break
        # The stranger goes: one who never got his file in (a game's lock file lay there
        # all the time) is still trying.
        for proc in self.plants:
            proc.kill()
            proc.wait()
            proc.stdin.close()
            proc.stdout.close()
        self.plants = []

    def final_game(self):
        """One more game, started and closed, so that what killed games left is cleared."""
        env, assignments = self.game_env(self.faults_of(None))
        command = self.as_player(["/usr/bin/env"] + assignments + [self.tools.game])
        # Its input stays open until it has ended, or its end would come as a signal's.
        proc = subprocess.Popen(command, cwd=self.dir.play, env=env, stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, bufsize=0)
        try:
            proc.stdin.write(b"close\n")
        except BrokenPipeError:
            # It ended before it read a line; its output and status below say how.
            self.note(-1, "the last game ended before it was told to close")
        try:
            proc.wait(timeout=HANG_S)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            self.note(-1, "the last game did not end")
            return False
        finally:
            proc.stdin.close()
        for line in proc.stdout.read().decode("utf-8", "replace").splitlines():
            stamp, _, text = line.partition(" ")
            self.note(len(self.plan.games), text, int(stamp) if stamp.isdigit() else None)
        proc.stdout.close()
        self.note(-1, f"the last game ended with status {proc.returncode}")
        return True

    def close(self):
        for running in self.games:
            if running and running.status is None:
                running.proc.kill()
                running.proc.wait()
        for proc in self.plants:
            proc.kill()
            proc.wait()
        self.selector.close()
