#!/usr/bin/env bash
# Builds everything and runs the tests, with no display. Options go to ctest, such as -R Braces.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
tools/build.sh --tests
exec ctest --preset release --parallel "$(nproc)" "$@"
