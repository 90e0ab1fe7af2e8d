#!/usr/bin/env bash
# Runs the benchmarks: the JavaScript peer first (npm package suncalc under
# node, installed here into bench/js/node_modules), then the benchmark binary
# with the peer's ns per evaluation, then the worst-case exports under
# /usr/bin/time -v for their peak memory. Never part of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target bench_tavo tavo >/dev/null

js=""
if command -v node >/dev/null && command -v npm >/dev/null; then
  (cd bench/js && npm install --no-audit --no-fund --silent >/dev/null)
  riga=$(node bench/js/sole.mjs)
  echo "JavaScript peer: $riga"
  js=$(printf '%s' "$riga" | sed -n 's/.*"ns_min":\([0-9.]*\).*/\1/p')
else
  echo "node or npm missing: no JavaScript peer"
fi

echo "uname: $(uname -srm); $(nproc) cores; $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2-)"
TAVO_NS_JS="$js" build/bench/bench_tavo --benchmark_counters_tabular=true "$@"

echo "Peak memory of the worst-case exports (300 dpi, A4):"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for f in pdf svg png; do
  QT_QPA_PLATFORM=offscreen /usr/bin/time -v build/src/app/tavo --open bench/worst-case.nrd --date 2001-01-01 \
    --resolution 300 --export "$dir/dial.$f" 2>"$dir/time.$f" >/dev/null
  printf '  %s: %s KB peak, %s bytes, %s s elapsed\n' "$f" \
    "$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$dir/time.$f")" \
    "$(stat -c %s "$dir/dial.$f")" "$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$dir/time.$f")"
done
