# Sourced, as root: throwaway trees of a Debian release, made from Debian's archive by
# mmdebstrap, to build and test in as a machine of that release would. Every tree made here
# is taken down when the sourcing script exits, passed or failed: its processes are killed,
# its mounts undone deepest first, then it is removed without crossing into another file
# system, and with it the scratch directory $debian_scratch, which holds the trees. Where no
# tree can be made (without root or mmdebstrap), or inside a tree made here, whose run leaves
# the trees to the machine that made it, sourcing this exits 77: skipped.

debian_tree_mark=/etc/grokhty-debian-tree
if [[ -e $debian_tree_mark ]]; then
    echo "SKIP: this is a tree made by tools/debian-tree.sh; it makes no trees of its own."
    exit 77
fi
if ((EUID != 0)) || ! command -v mmdebstrap >/dev/null; then
    echo "SKIP: trees of another Debian release need root and mmdebstrap."
    exit 77
fi
debian_scratch=$(mktemp -d -p /var/tmp grokhty-debian.XXXXXX)
# Found now: the trees are taken down at exit, wherever the sourcing script is by then.
debian_signal_own=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/signal_own.py")
debian_trees=()
debian_mounts=()

# debian_tarball RELEASE: a tree of RELEASE with what a build needs (the buildd variant:
# essential packages, apt and build-essential), packed in $debian_scratch/RELEASE.tar to
# unpack as often as needed.
debian_tarball() {
    mmdebstrap --quiet --variant=buildd "$1" "$debian_scratch/$1.tar"
}

# debian_tree RELEASE DIR: unpacks the tarball of RELEASE into DIR, which must not exist, and
# mounts what builds, X servers and FUSE need.
debian_tree() {
    local dir
    dir=$(realpath -m "$2")
    mkdir "$dir"
    debian_trees+=("$dir")
    tar --extract --file="$debian_scratch/$1.tar" --directory="$dir"
    cp /etc/resolv.conf "$dir/etc/resolv.conf"
    echo "A tree of $1 made by tools/debian-tree.sh" >"$dir$debian_tree_mark"
    debian_mount "$dir/proc" -t proc proc
    debian_mount "$dir/sys" -t sysfs sysfs
    debian_mount "$dir/dev" --bind /dev
    debian_mount "$dir/dev/pts" --bind /dev/pts
    debian_mount "$dir/dev/shm" -t tmpfs -o mode=1777 tmpfs
}

# debian_source_tree RELEASE DIR PATH: a fresh tree of RELEASE in DIR, with a copy of the
# game's tracked files at PATH in it.
debian_source_tree() {
    debian_tarball "$1"
    debian_tree "$1" "$2"
    "$(dirname "${BASH_SOURCE[0]}")/source-tree.sh" "$2/$3"
}

debian_mount() {
    local target=$1
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    debian_mounts+=("$target")
}

# in_debian_tree DIR COMMAND...: runs COMMAND as root in DIR, with a plain environment.
in_debian_tree() {
    local dir=$1
    shift
    chroot "$dir" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}

# debian_step DIR NAME COMMAND...: runs COMMAND in DIR as in_debian_tree does, its output kept
# in $debian_scratch/NAME.log. A failure shows CMake's error or the log's end, and exits.
debian_step() {
    local dir=$1 name=$2 log=$debian_scratch/$2.log
    shift 2
    echo "$name"
    if ! in_debian_tree "$dir" "$@" >"$log" 2>&1; then
        grep -A 12 'CMake Error' "$log" >&2 || tail -n 80 "$log" >&2
        echo "FAIL: $name" >&2
        exit 1
    fi
}

debian_trees_down() {
    local i dir
    # Each process is held by a pidfd before its root is read, so an id handed on meanwhile
    # is never signalled.
    for dir in "${debian_trees[@]}"; do
        python3 "$debian_signal_own" --root "$dir" KILL ||
            echo "could not stop what runs in $dir" >&2
    done
    for ((i = ${#debian_mounts[@]} - 1; i >= 0; i--)); do
        umount "${debian_mounts[i]}" 2>/dev/null || umount --lazy "${debian_mounts[i]}" ||
            echo "could not unmount ${debian_mounts[i]}" >&2
    done
    for dir in "${debian_trees[@]}"; do
        rm -rf --one-file-system "$dir"
    done
    rm -rf --one-file-system "$debian_scratch"
}
trap debian_trees_down EXIT
trap "exit 1" INT TERM HUP
