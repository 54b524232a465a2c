# Sourced, as root: throwaway trees of a Debian release, made from Debian's archive by
# mmdebstrap, to build and test in as a machine of that release would. Every tree made here
# is taken down when the sourcing script exits, passed or failed: its processes are killed,
# its mounts undone deepest first, then it is removed without crossing into another file
# system, and with it the scratch directory $debian_scratch, which holds the trees.

debian_scratch=$(mktemp -d -p /var/tmp grokhty-debian.XXXXXX)
debian_trees=()
debian_mounts=()

# debian_tarball RELEASE FILE: a tree of RELEASE with what a build needs (the buildd variant:
# essential packages, apt and build-essential), packed in FILE to unpack as often as needed.
debian_tarball() {
    mmdebstrap --quiet --variant=buildd "$1" "$2"
}

# debian_tree TARBALL DIR: unpacks TARBALL into DIR, which must not exist, and mounts what
# builds, X servers and FUSE need.
debian_tree() {
    local tarball=$1 dir
    dir=$(realpath -m "$2")
    mkdir "$dir"
    debian_trees+=("$dir")
    tar --extract --file="$tarball" --directory="$dir"
    cp /etc/resolv.conf "$dir/etc/resolv.conf"
    debian_mount "$dir/proc" -t proc proc
    debian_mount "$dir/sys" -t sysfs sysfs
    debian_mount "$dir/dev" --bind /dev
    debian_mount "$dir/dev/pts" --bind /dev/pts
    debian_mount "$dir/dev/shm" -t tmpfs -o mode=1777 tmpfs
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
    local i dir proc
    for dir in "${debian_trees[@]}"; do
        for proc in /proc/[0-9]*; do
            [[ $(readlink "$proc/root" 2>/dev/null) == "$dir" ]] && kill -KILL "${proc#/proc/}" 2>/dev/null
        done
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
