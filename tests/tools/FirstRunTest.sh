#!/usr/bin/env bash
# A first run through a link on a system with neither apt-get nor dpkg: run.sh names what playing needs, by
# Debian's names, goes on to build, and hands its options to the game.
set -euo pipefail
project=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Every command on the PATH but those two; where a name is in two folders, ln keeps the first.
mkdir "$scratch/bin"
for folder in ${PATH//:/ }; do
    ln -s "$folder"/* "$scratch/bin" 2>/dev/null || true
done
rm -f "$scratch/bin/apt-get" "$scratch/bin/dpkg-query"
ln -s "$project/run.sh" "$scratch/bin/toothy"

fail() {
    printf '%s\n' "$output" "first run: $1" >&2
    exit 1
}
output=$(cd "$scratch" && PATH=$scratch/bin toothy --help 2>&1) || fail "it ended with status $?"
for expected in "install these by hand" "Debian's names" " g++ " " fonts-comic-neue " "usage: dentist"; do
    [[ $output == *"$expected"* ]] || fail "it never said: $expected"
done
[[ $output != *libgtest-dev* ]] || fail "playing asks for the test libraries"
