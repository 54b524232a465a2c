#!/usr/bin/python3
"""Runs Debian's Orca for a test: orca_logged.py LOG [ORCA-OPTION...].

Orca writes its debug log, every sentence it speaks among it, block-buffered and never
flushes it; here the log is opened line-buffered, so a test reads each sentence as it is
spoken. The test's Orca sits on the test's own accessibility bus, so it neither looks for
the user's Orca nor takes the name a user's Orca looks for.
"""

import importlib.machinery
import importlib.util
import sys

loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
module = importlib.util.spec_from_loader(loader.name, loader)
launcher = importlib.util.module_from_spec(module)
loader.exec_module(launcher)

log = open(sys.argv[1], "w", buffering=1, encoding="utf-8")
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: None
launcher.debug.debugLevel = launcher.debug.LEVEL_ALL
launcher.debug.debugFile = log
sys.argv = ["orca", *sys.argv[2:]]
sys.exit(launcher.main())
