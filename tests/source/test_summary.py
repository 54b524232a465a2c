"""test_summary.py: test.sh's summary names every failed and skipped test of a stage that
wrote no JUnit file, from the lists that close its ctest output, as Debian 12's ctest 3.25
and Debian 13's ctest 3.31 print them. Fails naming each row it read otherwise."""

import importlib.util
import pathlib
import sys
import tempfile

root = pathlib.Path(__file__).resolve().parents[2]
module_loader = importlib.util.spec_from_file_location("summary", root / "tools/test-summary.py")
summary = importlib.util.module_from_spec(module_loader)
module_loader.loader.exec_module(summary)

# label, a line under "The following tests FAILED:", the name the summary must give.
FAILED_ROWS = [
    ("plain", "\t 50 - SaveFilesTest.BestResultIsWrittenOnlyUnderALock (Failed)",
     "SaveFilesTest.BestResultIsWrittenOnlyUnderALock"),
    ("labels after the status", "\t472 - dist_install (Failed)                             dist",
     "dist_install"),
    ("two labels", "\t476 - dist_moved_install_starts_game (Failed)           dist e2e",
     "dist_moved_install_starts_game"),
    ("timed out", "\t472 - e2e_placement (Timeout)", "e2e_placement"),
    ("parameterised",
     "\t243 - Locales/Utf8CharactersTest.CharactersAreUtf8/NoLocaleSet  # GetParam() = "
     "NoLocaleSet (Failed)", "Locales/Utf8CharactersTest.CharactersAreUtf8/NoLocaleSet"),
]
# label, a line under "The following tests did not run:", the name and the reason given.
SKIPPED_ROWS = [
    ("skipped", "\t470 - dist_launcher_as_root (Skipped)",
     ("dist_launcher_as_root", "no reason given")),
    ("skipped with labels", "\t540 - robustness_second_user (Skipped)         e2e client",
     ("robustness_second_user", "no reason given")),
    ("not run", "\t 12 - e2e_wayland (Not Run)", ("e2e_wayland", "Not Run")),
]


def main():
    problems = []
    lines = ["The following tests did not run:"] + [row[1] for row in SKIPPED_ROWS] + [
        "", "The following tests FAILED:"] + [row[1] for row in FAILED_ROWS] + [
        "Errors while running CTest"]
    with tempfile.TemporaryDirectory() as folder:
        log = pathlib.Path(folder) / "hardening.log"
        log.write_text("\n".join(lines) + "\n")
        failed, skipped = summary.from_ctest_output(log, None)
    for label, _, name in FAILED_ROWS:
        if name not in failed:
            problems.append(f"{label}: {name} is not among the failed: {failed}")
    for label, _, entry in SKIPPED_ROWS:
        if entry not in skipped:
            problems.append(f"{label}: {entry} is not among the skipped: {skipped}")
    if len(failed) != len(FAILED_ROWS) or len(skipped) != len(SKIPPED_ROWS):
        problems.append(f"read {len(failed)} failed and {len(skipped)} skipped tests")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


sys.exit(main())
