"""package_lists.py: the Debian packages that the build needs are named by hand twice, for two
readers: tools/packages.txt for the README's and CI's install step, debian/control's
Build-Depends for Debian's build daemons. Fails naming each package where the two disagree:
one the package build needs that the install step would not install, or one the install step
builds the game with that the package build would lack."""

import pathlib
import re
import subprocess
import sys

root = pathlib.Path(__file__).resolve().parents[2]


def groups_by_package():
    groups = {}
    for line in (root / "tools/packages.txt").read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            group, package = line.split()[:2]
            groups.setdefault(package, set()).add(group)
    return groups


def build_depends():
    """Each package of Build-Depends, and whether only the package's tests need it."""
    control = (root / "debian/control").read_text()
    field = re.search(r"^Build-Depends:(.*?)^\S", control, re.M | re.S).group(1)
    for entry in filter(None, (e.strip() for e in field.split(","))):
        yield entry.split()[0], "<!nocheck>" in entry


def build_essential():
    """What every Debian build has, and so Build-Depends never names."""
    try:
        depends = subprocess.run(
            ["dpkg-query", "-W", "-f=${Depends}", "build-essential"],
            check=True, capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError):
        print("SKIP: build-essential is not installed here (see tools/packages.txt)")
        sys.exit(77)
    return {alternative.split()[0] for entry in depends.split(",")
            for alternative in entry.split("|")}


groups = groups_by_package()
wanted = set()
faults = []
for package, tests_only in build_depends():
    # The debhelper level comes with debhelper itself.
    listed_as = "debhelper" if package == "debhelper-compat" else package
    allowed = {"package"} if package == "debhelper-compat" else (
        {"run", "test"} if tests_only else {"run"})
    wanted.add(package)
    if not groups.get(listed_as, set()) & allowed:
        faults.append(f"{package}: in Build-Depends, but in no group "
                      f"{' or '.join(sorted(allowed))} of tools/packages.txt")
essential = build_essential()
for package, in_groups in sorted(groups.items()):
    if "run" in in_groups and package not in essential and package not in wanted:
        faults.append(f"{package}: the game builds and plays with it (run in "
                      "tools/packages.txt), but Build-Depends does not name it")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
