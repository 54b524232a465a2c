"""janitor.py PID FOLDER: removes FOLDER once the process PID has ended, however it ended. ctest
ends a test that runs out of time with SIGKILL, which runs no exit trap, and kills the test's
whole tree: this one leaves the tree at once and waits outside it, on a pidfd."""

import os
import select
import shutil
import sys

pid, folder = int(sys.argv[1]), sys.argv[2]
process = os.pidfd_open(pid)
if os.fork() > 0:
    os._exit(0)
os.setsid()
os.chdir("/")
# A pidfd reads as ready once its process has ended.
select.select([process], [], [])
shutil.rmtree(folder, ignore_errors=True)
