#!/usr/bin/env bash
# tools/signal-audit.sh COMMAND...: runs COMMAND (ctest, say) as root while the kernel records
# every signal and every new process on the machine (perf's tracepoints), then checks that each
# signal a process of COMMAND's tree sent went to a process of the sender's own test: below the
# same child of COMMAND. Ids come round again within a minute on a busy machine; a test that
# signals an id it reaped long ago hits a stranger, and this names it. Exits 1 on any. Needs
# perf (package linux-perf).
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A large buffer: under a fast load perf drops events it has no room for.
perf record -q -a -m 16M -e signal:signal_generate -e sched:sched_process_fork \
    -e sched:sched_process_exit -o "$work/perf.data" &
perf=$!
# perf takes a moment to set its probes up on every processor.
sleep 3
status=0
"$@" &
command=$!
wait "$command" || status=$?
kill -INT "$perf"
wait "$perf" || true
lost=$(perf report -i "$work/perf.data" --stats 2>/dev/null | sed -n 's/^ *LOST events: *\([0-9]*\).*/\1/p')
if [[ -n $lost && $lost != 0 ]]; then
    echo "perf lost $lost events: the check below misses processes and signals" >&2
    status=1
fi
perf script -i "$work/perf.data" 2>/dev/null |
    python3 "$(dirname "$0")/signal-audit.py" "$command" || status=1
exit "$status"
