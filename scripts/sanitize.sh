#!/usr/bin/env bash
# Builds the whole suite with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs it headless. Any
# sanitizer report, in a test or in a program a test starts, fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --clang

# A debug build (Qt's own assertions on) optimised a little for speed.
flags="-fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan -j2

# Leaks are reported too: Qt and fontconfig free or keep reachable what
# they allocate, so no suppression is needed. Reports also go to files: a program started by a test may have its exit
# status ignored, but its report cannot hide.
logs="$PWD/build-asan/sanitizer-logs"
rm -rf "$logs"
mkdir -p "$logs"
export ASAN_OPTIONS="exitcode=86:log_path=$logs/asan:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$logs/ubsan"
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
export QT_QPA_PLATFORM=offscreen

status=0
ctest --test-dir build-asan --output-on-failure -j2 || status=$?
if [ -n "$(ls -A "$logs")" ]; then
  cat "$logs"/* >&2
  echo "sanitize: sanitizer reports above" >&2
  exit 1
fi
exit "$status"
