#!/usr/bin/env bash
# Runs clang-tidy on the sources under the given paths, or on all of them. JOBS says how many at a time.
set -euo pipefail
cd "$(dirname "$0")/.."

[[ -f build/release/compile_commands.json ]] || cmake --preset release

# The compile commands may hold warning options that only GCC knows.
git ls-files -z --cached --others --exclude-standard -- "$@" | grep -z '\.cpp$' |
    xargs -0 -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p build/release --quiet \
        --extra-arg=-Wno-unknown-warning-option --extra-arg=-fno-caret-diagnostics
