#!/usr/bin/env bash
# Installs the packages that are missing, then builds what has changed: the given targets, or everything.
# Only with --tests (first) does it install the packages for the tests, the checks and bench.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

tests=
if [[ ${1-} == --tests ]]; then
    tests=yes
    shift
    packages=$(sed 's/#.*//; /^\[tests\]$/d' packages.txt)
else
    packages=$(sed 's/#.*//; /^\[tests\]$/,$d' packages.txt)
fi

missing=()
for package in $packages; do
    [[ $(dpkg-query --show --showformat '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
        missing+=("$package")
done

if ((${#missing[@]})) && ! command -v apt-get >/dev/null; then
    echo "There is no apt-get here, so install these by hand if you lack them" \
        "(Debian's names; your system's may differ): ${missing[*]}"
elif ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    apt=(env DEBIAN_FRONTEND=noninteractive apt-get --quiet --yes)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update
    "${apt[@]}" install --no-install-recommends "${missing[@]}"
fi

# A build configured before the test libraries were there is configured again when the tests are wanted.
if [[ ! -f build/release/build.ninja || ($tests && ! -d build/release/tests) ]]; then
    cmake --preset release
fi
cmake --build --preset release --target "${@:-all}"
