#!/usr/bin/env bash
# Builds everything and runs the tests, with no display. Options go to ctest, such as -R Braces.
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh
exec ctest --preset release --parallel "$(nproc)" "$@"
