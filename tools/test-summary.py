"""tools/test-summary.py LOGS: the failed and the skipped tests of test.sh's stages, from the
JUnit files ctest wrote into LOGS and, for a stage that wrote none, from its ctest output in
LOGS/STAGE.log. A skipped test is told with its reason: the line it printed that starts with
"SKIP:", else its last line of output."""

import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree


def reason(output):
    lines = [line.strip() for line in (output or "").splitlines() if line.strip()]
    for line in lines:
        if line.startswith("SKIP:"):
            return line[len("SKIP:"):].strip()
    return lines[-1] if lines else "no reason given"


def from_junit(path):
    failed, skipped = [], []
    for case in ElementTree.parse(path).getroot().iter("testcase"):
        name = case.get("name")
        output = case.findtext("system-out")
        if case.find("failure") is not None or case.find("error") is not None:
            failed.append(name)
        elif case.find("skipped") is not None:
            if case.get("status") == "notrun":
                skipped.append((name, "not run: " + reason(output)))
            else:
                skipped.append((name, reason(output)))
    return failed, skipped


# The lists that close a ctest run: "  12 - name (Failed)" under their headings.
CTEST_LIST = re.compile(r"^\s*\d+ - (\S+) \((.*)\)$")


def from_ctest_output(path):
    failed, skipped, heading = [], [], None
    for line in path.read_text(errors="replace").splitlines():
        if line.startswith("The following tests"):
            heading = "failed" if "FAILED" in line else "skipped"
            continue
        match = CTEST_LIST.match(line)
        if heading and match:
            if heading == "failed":
                failed.append(match.group(1))
            else:
                skipped.append((match.group(1), match.group(2)))
        elif line.strip():
            heading = None
    return failed, skipped


def main():
    logs = pathlib.Path(sys.argv[1])
    failed, skipped = [], []
    for log in sorted(logs.glob("*.log")):
        junit = log.with_suffix(".xml")
        stage_failed, stage_skipped = from_junit(junit) if junit.exists() else from_ctest_output(log)
        failed += [f"{log.stem}: {name}" for name in stage_failed]
        skipped += [(f"{log.stem}: {name}", why) for name, why in stage_skipped]
    print(f"failed tests: {len(failed)}")
    for name in failed:
        print(f"  {name}")
    print(f"skipped tests: {len(skipped)}")
    for name, why in skipped:
        print(f"  {name}: {why}")


main()
