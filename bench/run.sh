#!/usr/bin/env bash
# Runs the benchmarks: the JavaScript peer first (npm package suncalc under
# node, installed here into bench/js/node_modules), then the benchmark binary
# with the peer's ns per evaluation (it ends with a summary of the figures the
# README's table quotes, each with its ratio), then the worst-case exports by
# the program itself: peak memory, size and time of each (/usr/bin/time -v),
# and the PNG on one core (taskset -c 0) against every core. Never part of
# the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "Run of $(date -u '+%Y-%m-%d %H:%M UTC')"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target bench_tavo tavo >/dev/null

js=""
if command -v node >/dev/null && command -v npm >/dev/null; then
  (cd bench/js && npm install --no-audit --no-fund --silent >/dev/null)
  # Three runs of the peer, the fastest kept: a moment of load on this
  # shared machine would otherwise make every ratio to it look better.
  for _ in 1 2 3; do
    riga=$(node bench/js/sole.mjs)
    echo "JavaScript peer: $riga"
    ns=$(printf '%s' "$riga" | sed -n 's/.*"ns_min":\([0-9.]*\).*/\1/p')
    if [[ -z $js ]] || awk -v a="$ns" -v b="$js" 'BEGIN { exit !(a < b) }'; then js=$ns; fi
  done
  echo "suncalc: $js ns per evaluation, the fastest of the three"
else
  echo "node or npm missing: no JavaScript peer"
fi

echo "uname: $(uname -srm); $(nproc) cores; $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2-)"
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
TAVO_NS_JS="$js" build/bench/bench_tavo --benchmark_counters_tabular=true "$@" | tee "$dir/bench.txt"
# The worst case's evaluations, as the binary counted them.
valutazioni=$(sed -n 's/.*start values \/ worst case: [0-9]* \/ \([0-9]*\).*/\1/p' "$dir/bench.txt")

export QT_QPA_PLATFORM=offscreen
rapporto() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
esporta() {  # esporta FILE [taskset ...]: the worst case at 300 dpi on A4
  local f=$1
  shift
  "$@" build/src/app/tavo --open bench/worst-case.nrd --date 2001-01-01 --resolution 300 --export "$f" >/dev/null
}

echo
echo "Peak memory of the worst-case exports by the program (300 dpi, A4; 64 MiB = 65536 KiB):"
for f in pdf svg png dxf csv; do
  esporta "$dir/dial.$f" /usr/bin/time -v 2>"$dir/time.$f"
  picco=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$dir/time.$f")
  printf '  %s: %s KiB peak (%s x 64 MiB), %s bytes, %s s elapsed, %s s user\n' "$f" "$picco" \
    "$(rapporto "$picco" 65536)" "$(stat -c %s "$dir/dial.$f")" \
    "$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$dir/time.$f")" \
    "$(sed -n 's/.*User time (seconds): //p' "$dir/time.$f")"
done

# The fastest of five runs of the program, in ms of wall-clock time.
migliore() {
  local m=""
  for _ in 1 2 3 4 5; do
    local t0 t1
    t0=$(date +%s%N)
    esporta "$dir/png.png" "$@"
    t1=$(date +%s%N)
    local t=$(((t1 - t0) / 1000000))
    if [[ -z $m || $t -lt $m ]]; then m=$t; fi
  done
  echo "$m"
}
echo
echo "Worst-case PNG export by the program, fastest of five runs (start-up included):"
uno=$(migliore taskset -c 0)
tutti=$(migliore)
printf '  one core (taskset -c 0): %s ms; every core: %s ms; %s x faster on every core\n' "$uno" "$tutti" \
  "$(rapporto "$uno" "$tutti")"
if [[ -n $js && -n $valutazioni ]]; then
  printf '  every core: %s x suncalc'"'"'s time for %s evaluations (%s ms)\n' \
    "$(rapporto "$tutti" "$(awk -v v="$valutazioni" -v j="$js" 'BEGIN { print v * j / 1e6 }')")" "$valutazioni" \
    "$(awk -v v="$valutazioni" -v j="$js" 'BEGIN { printf "%.1f", v * j / 1e6 }')"
fi
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg); run ended $(date -u '+%Y-%m-%d %H:%M UTC')"
