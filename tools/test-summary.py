"""tools/test-summary.py LOGS [STAGE=LASTTESTLOG...]: the failed and the skipped tests of
test.sh's stages, from the JUnit files ctest wrote into LOGS and, for a stage that wrote none,
from its ctest output in LOGS/STAGE.log and the LastTest.log of its build tree. A skipped test
is told with its reason in one line."""

import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree


def reason(output):
    """The reason a skipped test gave: GoogleTest's line after each "Skipped", a script's line
    after "SKIP:", else its last line."""
    lines = [line.strip() for line in (output or "").splitlines() if line.strip()]
    reasons = []
    for i, line in enumerate(lines):
        if line.endswith(": Skipped") and i + 1 < len(lines) and not lines[i + 1].startswith("["):
            reasons.append(lines[i + 1])
        elif line.startswith("SKIP:"):
            reasons.append(line[len("SKIP:"):].strip())
    if reasons:
        return "; ".join(dict.fromkeys(reasons))
    return lines[-1] if lines else "no reason given"


# What ctest's JUnit file says of a test skipped on purpose; any other message is a test that
# could not run at all.
SKIPS = ("SKIP_RETURN_CODE", "SKIP_REGULAR_EXPRESSION_MATCHED")


def from_junit(path):
    failed, skipped = [], []
    for case in ElementTree.parse(path).getroot().iter("testcase"):
        name = case.get("name")
        output = case.findtext("system-out")
        if case.find("failure") is not None or case.find("error") is not None:
            failed.append(name)
        elif case.find("skipped") is not None:
            message = case.find("skipped").get("message", "")
            if message.startswith(SKIPS):
                skipped.append((name, reason(output)))
            else:
                skipped.append((name, f"not run ({message}): {reason(output)}"))
    return failed, skipped


# The lists that close a ctest run, under their headings: "  12 - name (Failed)", where a
# parameterised GoogleTest adds "  # GetParam() = ..." to the name and ctest 3.31 the test's
# labels after the status.
CTEST_LIST = re.compile(r"^\s*\d+ - (\S+)(?: .*?)? \(([^()]*)\)(?:\s+\S.*)?$")


def outputs(path):
    """Each test's output in ctest's LastTest.log, by the test's name."""
    found = {}
    if path and path.exists():
        text = path.read_text(errors="replace")
        pattern = r'^\d+/\d+ Test: (\S+)\n.*?^Output:\n-+\n(.*?)^<end of output>'
        for match in re.finditer(pattern, text, re.M | re.S):
            found[match.group(1)] = match.group(2)
    return found


def from_ctest_output(path, last_test_log):
    failed, skipped, heading = [], [], None
    last_test = outputs(last_test_log)
    for line in path.read_text(errors="replace").splitlines():
        if line.startswith("The following tests"):
            heading = "failed" if "FAILED" in line else "skipped"
            continue
        match = CTEST_LIST.match(line)
        if heading and match:
            if heading == "failed":
                failed.append(match.group(1))
            elif match.group(2) == "Skipped":
                skipped.append((match.group(1), reason(last_test.get(match.group(1)))))
            else:
                skipped.append((match.group(1), match.group(2)))
        elif line.strip():
            heading = None
    return failed, skipped


def main():
    logs = pathlib.Path(sys.argv[1])
    # STAGE=FILE: the LastTest.log of a stage that ran ctest without a JUnit file.
    last_test_logs = dict(arg.split("=", 1) for arg in sys.argv[2:])
    failed, skipped = [], []
    for log in sorted(logs.glob("*.log")):
        junit = log.with_suffix(".xml")
        if junit.exists():
            stage_failed, stage_skipped = from_junit(junit)
        else:
            last_test_log = last_test_logs.get(log.stem)
            stage_failed, stage_skipped = from_ctest_output(
                log, pathlib.Path(last_test_log) if last_test_log else None)
        failed += [f"{log.stem}: {name}" for name in stage_failed]
        skipped += [(f"{log.stem}: {name}", why) for name, why in stage_skipped]
    print(f"failed tests: {len(failed)}")
    for name in failed:
        print(f"  {name}")
    print(f"skipped tests: {len(skipped)}")
    for name, why in skipped:
        print(f"  {name}: {why}")


if __name__ == "__main__":
    main()
