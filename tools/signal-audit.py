"""signal-audit.py ROOT < `perf script` of signal:signal_generate, sched:sched_process_fork
and sched:sched_process_exit: counts the signals that processes below ROOT sent, names each that
went outside the sender's own test (the subtree of the sender's ancestor just below ROOT), and
each that a process outside ROOT's tree sent into it. Signals the kernel makes (a child's end, a
timer, a fault) are counted apart, whatever task ran at the time. Exits 1 if any went outside."""

import collections
import re
import sys

root = int(sys.argv[1])
event = re.compile(r"^\s*(.+?)\s+(\d+)\s+\[\d+\]\s+[\d.]+:\s+(\S+):\s*(.*)$")
# Each task's ancestors as they were when it was made, nearest first: ids come round again.
lineage = {}
in_tree = {root: True}
counts = collections.Counter()
bad = []
strangers = []
ended = set()


def ancestors(tid):
    return [tid] + lineage.get(tid, [])


for line in sys.stdin:
    m = event.match(line)
    if not m:
        continue
    comm, tid, name, rest = m.groups()
    tid = int(tid)
    fields = dict(re.findall(r"(\w+)=(\S+)", rest))
    if name == "sched:sched_process_fork":
        parent, child = int(fields["pid"]), int(fields["child_pid"])
        lineage[child] = [parent] + lineage.get(parent, [])
        ended.discard(child)
        in_tree[child] = root in ancestors(child)
    elif name == "sched:sched_process_exit":
        # The id may name a stranger from now on.
        ended.add(tid)
    elif name == "signal:signal_generate":
        if not in_tree.get(tid, False) and tid != root:
            # A process outside the run that signals one of the run's: another run's stale id.
            target = int(fields["pid"])
            if in_tree.get(target, False) and target not in ended and int(fields["code"]) <= 0:
                strangers.append(line.strip())
            continue
        target, sig = int(fields["pid"]), int(fields["sig"])
        sender_chain = ancestors(tid)
        test = sender_chain[sender_chain.index(root) - 1] if root in sender_chain[1:] else root
        target_chain = ancestors(target)
        code = int(fields["code"])
        if code > 0:
            # SI_KERNEL (a timer, a fault) or a child's end: the kernel's, whatever task ran.
            counts[f"signal {sig} from the kernel (code {code})"] += 1
        elif target == tid:
            counts[f"signal {sig} sent by a process to itself"] += 1
        elif test in target_chain:
            counts[f"signal {sig} inside the sender's test"] += 1
        else:
            bad.append(line.strip())

for key, value in sorted(counts.items()):
    print(f"{value:7d}  {key}")
print(f"processes made in ctest's tree: {sum(1 for v in in_tree.values() if v) - 1}")
print(f"signals outside the sender's test: {len(bad)}")
for line in bad[:30]:
    print("  " + line)
print(f"signals from outside the run to its processes: {len(strangers)}")
for line in strangers[:30]:
    print("  " + line)
sys.exit(1 if bad else 0)
