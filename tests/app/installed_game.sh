# shellcheck shell=bash
# Sourced by the tests of the whole program, which are given the build folder. It installs the game in a
# scratch folder, and leaves the test in another, with no sound device and a home of its own.
set -euo pipefail

scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$scratch"' EXIT
cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
zandor=$scratch/prefix/bin/zandor

mkdir "$scratch/home" "$scratch/tmp"
cd "$scratch/home"
export HOME=$scratch/home TMPDIR=$scratch/tmp SDL_AUDIODRIVER=none
unset XDG_DATA_HOME XDG_RUNTIME_DIR WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually COMMAND...: repeats the command until it succeeds, however busy the machine is.
eventually() {
    for _ in {1..400}; do
        "$@" && return
        sleep 0.25
    done
    fail "never came true: $*"
}
