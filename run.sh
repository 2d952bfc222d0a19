#!/usr/bin/env bash
# Builds Toothy Pals and starts it. Options go to the game; try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
"$root/tools/build.sh" dentist >&2
exec "$root/build/release/bin/dentist" "$@"
