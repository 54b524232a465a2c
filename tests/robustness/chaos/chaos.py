#!/usr/bin/env python3
"""The chaos test: the save rules as invariants over random rounds. Each round draws from its
seed 2 to 4 games in one fresh play directory (the same and different players), their
commands at random moments, ends of every kind (Выход, Ctrl+Q, the close box, SIGTERM,
SIGKILL, SIGSTOP then SIGCONT), saves slowed at random, a file system that refuses locks or
modes, a disk that refuses one game's writes, and, run as root, a stranger's plant at a lock's
name; then checks the invariants of invariants.py. Every round prints its seed; a failure
prints what broke, the round's log and the command that plays that round alone again.

Usage: chaos.py --game CHAOS_GAME --faults FAULT_LIBRARY --savecheck SAVECHECK
  CHAOS_SECONDS  how long to start new rounds for (60)
  CHAOS_SEED     play this one round only
  CHAOS_JOBS     rounds played at once (4)
  CHAOS_VERBOSE  print the log of rounds that held too
"""
import argparse
import faulthandler
import os
import pwd
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import FIRST_COMPLETED, ThreadPoolExecutor, wait

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import invariants  # noqa: E402
import play  # noqa: E402
import schedule  # noqa: E402

printing = threading.Lock()
stopping = threading.Event()


def say(text):
    with printing:
        print(text, flush=True)


def describe(plan):
    lines = [f"file system refuses: {' '.join(plan.file_system) if plan.file_system else 'nothing'}"
             f"; play directory: {'shared, sticky 1777' if plan.shared else 'the player’s own'}"]
    for p in plan.plants:
        lines.append(f"stranger at {p.at_ms} ms: {p.name}{' with a held flock' if p.held else ''}")
    for g in plan.games:
        extra = [f"fsync +{g.sync_delay_ms} ms" if g.sync_delay_ms else "",
                 f"rename +{g.rename_delay_ms} ms" if g.rename_delay_ms else "",
                 f"refused {g.write_fault[0]} {g.write_fault[1]} at {g.write_fault[2]}"
                 if g.write_fault else "",
                 f"SIGSTOP at {g.stop_ms} ms for {g.stop_for_ms} ms" if g.stop_ms else ""]
        commands = ", ".join(f"{c.line} {c.at_ms}" for c in g.commands)
        lines.append(f"game {g.index} from {g.start_ms} ms: {commands}; {g.end} {g.end_ms}; "
                     + "; ".join(e for e in extra if e))
    return lines


def conditions(plan):
    """What the round put in the games' way, in a few words, for the summary."""
    words = [" ".join(plan.file_system)] if plan.file_system else []
    words += [f"stranger {p.name}{' held' if p.held else ''}" for p in plan.plants]
    words += [f"game {g.index} refused {g.write_fault[0]} {g.write_fault[1]}"
              for g in plan.games if g.write_fault]
    slow = [g for g in plan.games if g.sync_delay_ms or g.rename_delay_ms]
    words += [f"{len(slow)} slow", "ends " + " ".join(g.end for g in plan.games)]
    if any(g.stop_ms for g in plan.games):
        words.append("STOP")
    return "; ".join(words)


def format_log(log, t0, games):
    lines = []
    for stamp, game, text in sorted(log, key=lambda entry: entry[0]):
        who = "runner" if game < 0 else ("last game" if game == games else f"game {game}")
        lines.append(f"{(stamp - t0) / 1e6:9.1f} ms  {who:9}  {text}")
    return lines


class Chaos:
    def __init__(self, args, root, player_uid, strangers):
        self.args = args
        self.root = root
        self.player_uid = player_uid
        self.strangers = strangers

    def replay_command(self, seed):
        a = self.args
        return (f"CHAOS_SEED={seed} {sys.executable} {os.path.abspath(__file__)} "
                f"--game {a.game} --faults {a.faults} --savecheck {a.savecheck}")

    def round(self, seed):
        plan = schedule.draw_round(seed, self.strangers)
        say(f"seed {seed}")
        directory = play.Directory(self.root, seed, self.player_uid, plan.shared)
        log = []
        started = time.monotonic()
        game_round = play.Round(plan, self.args, directory, log, stopping)
        try:
            game_round.play()
            ended = game_round.final_game()
            problems = invariants.check(plan, game_round.games, game_round.facts, directory,
                                        self.args.savecheck, ended)
        finally:
            game_round.close()
            directory.remove()
        if stopping.is_set():
            return seed, [], ""
        took = time.monotonic() - started
        if not problems and not os.environ.get("CHAOS_VERBOSE"):
            say(f"seed {seed}: held ({took:.1f} s, {len(plan.games)} games)")
            return seed, [], ""
        verdict = "FAIL" if problems else "held"
        report = [f"{verdict} seed {seed} ({took:.1f} s):"] + [f"  broken: {p}" for p in problems]
        report += ["  the round:"] + [f"    {line}" for line in describe(plan)]
        report += ["  its log:"] + [f"    {line}" for line in
                                    format_log(log, game_round.t0, len(plan.games))]
        report += [f"  replay: {self.replay_command(seed)}"]
        say("\n".join(report))
        return seed, problems, conditions(plan)


def player_account(game):
    """As root the games play as a user of their own, so that a stranger's file is no
    player's: a user id no account has, if that user may run the game."""
    taken = {entry.pw_uid for entry in pwd.getpwall()}
    uid = next(u for u in range(64990, 64000, -1) if u not in taken)
    check = subprocess.run(["setpriv", f"--reuid={uid}", f"--regid={uid}", "--clear-groups",
                            "--", "test", "-x", game])
    return uid if check.returncode == 0 else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--faults", required=True)
    parser.add_argument("--savecheck", required=True)
    args = parser.parse_args()
    for tool in ("game", "faults", "savecheck"):
        setattr(args, tool, os.path.abspath(getattr(args, tool)))
    seconds = float(os.environ.get("CHAOS_SECONDS", "60"))
    replay = os.environ.get("CHAOS_SEED")
    jobs = 1 if replay else int(os.environ.get("CHAOS_JOBS", "4"))

    root_user = os.geteuid() == 0 and shutil.which("setpriv")
    player_uid = player_account(args.game) if root_user else None
    strangers = player_uid is not None
    if not strangers:
        say("not root (or no setpriv, or no user of its own may run the game): the games "
            "play as this user, and a stranger's plants, which need a second user, are "
            "left out")

    root = tempfile.mkdtemp(prefix="grokhty-chaos.")
    os.chmod(root, 0o711)

    def stop(number, frame):
        stopping.set()
        raise KeyboardInterrupt

    signal.signal(signal.SIGTERM, stop)
    # Where each round stands, on demand (kill -USR1).
    faulthandler.register(signal.SIGUSR1, all_threads=True)
    chaos = Chaos(args, root, player_uid, strangers)
    failed = {}
    found = []
    rounds = 0
    try:
        if replay:
            seeds = iter([int(replay)])
        else:
            base = int(os.environ.get("CHAOS_SEED_BASE", random.SystemRandom().randrange(10**6)))
            seeds = iter(range(base, base + 10**9))
            say(f"rounds for {seconds:g} s from seed {base}, {jobs} at a time")
        deadline = time.monotonic() + seconds
        with ThreadPoolExecutor(jobs) as pool:
            running = set()
            while True:
                while len(running) < jobs and (replay and rounds == 0 or
                                               not replay and time.monotonic() < deadline):
                    running.add(pool.submit(chaos.round, next(seeds)))
                    rounds += 1
                if not running:
                    break
                done, running = wait(running, return_when=FIRST_COMPLETED)
                for future in done:
                    seed, problems, what = future.result()
                    if problems:
                        broken = sorted({p.split(" ", 1)[0] for p in problems})
                        found.append(f"  seed {seed} broke {','.join(broken)}: {what}")
                    for problem in problems:
                        failed.setdefault(problem.split(" ", 1)[0], []).append(seed)
    except KeyboardInterrupt:
        stopping.set()
        say("stopped")
        return 1
    finally:
        shutil.rmtree(root, ignore_errors=True)
    names = {"0": "games ended sound", "1": "best result", "2": "player files",
             "3": "one player, one window", "4": "nothing left behind"}
    say(f"{rounds} rounds played")
    if found:
        say("\n".join(["rounds that broke an invariant (0: a game crashed or hung):"]
                      + sorted(found)))
    for number in sorted(failed):
        seeds = sorted(set(failed[number]))
        say(f"  broken: {names.get(number, number)}, seeds {' '.join(map(str, seeds))}")
    if failed:
        say(f"replay one: {chaos.replay_command(min(min(s) for s in failed.values()))}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
