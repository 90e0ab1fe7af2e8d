#!/usr/bin/env bash
# Installs what is missing, builds the program alone (not the tests and
# benchmarks), and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh tavo
exec build/src/app/tavo "$@"
