#!/usr/bin/env bash
# Builds the libFuzzer targets into build-fuzz/ and, for each, first replays
# its committed corpus fuzz/corpus/<target>/ once (the same inputs every run,
# findings of earlier runs among them), then explores for SECONDS (default 60)
# from a scratch copy of it, so that a run never grows the committed corpus.
# Any crash, sanitizer report, property failure, hang (over 25 s on one input)
# or excess of memory stops the target and fails the script; the input that
# caused it is left in build-fuzz/findings/: fix the fault and add the input
# to the corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
scripts/install-deps.sh --clang

targets=(fuzz_righe fuzz_carattere fuzz_rigacomando fuzz_esportazione)
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=TRUE -DTAVO_FUZZ=ON >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0"
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
export UBSAN_OPTIONS="print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen

scratch="build-fuzz/scratch"
findings="build-fuzz/findings"
mkdir -p "$findings"
status=0
for t in "${targets[@]}"; do
  rm -rf "${scratch:?}/$t"
  mkdir -p "$scratch/$t"
  cp -r "fuzz/corpus/$t/." "$scratch/$t/"
  case "$t" in
    fuzz_righe | fuzz_esportazione) dict=fuzz/parametri.dict ;;
    fuzz_carattere) dict=fuzz/carattere.dict ;;
    fuzz_rigacomando) dict=fuzz/rigacomando.dict ;;
  esac
  echo "== $t: the corpus, once"
  if ! "build-fuzz/fuzz/$t" -runs=0 -timeout=25 -rss_limit_mb=2048 -artifact_prefix="$findings/$t-" \
      "fuzz/corpus/$t" 2>"build-fuzz/$t-corpus.log"; then
    tail -n 60 "build-fuzz/$t-corpus.log" >&2
    echo "fuzz: $t fails on its committed corpus; the input is in $findings/" >&2
    status=1
    continue
  fi
  echo "== $t: $seconds s"
  if ! "build-fuzz/fuzz/$t" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -dict="$dict" \
      -artifact_prefix="$findings/$t-" -print_final_stats=1 "$scratch/$t" 2>"build-fuzz/$t.log"; then
    tail -n 60 "build-fuzz/$t.log" >&2
    echo "fuzz: $t failed; its input is in $findings/" >&2
    status=1
  else
    grep -E '^#[0-9]+.*DONE|^stat::number_of_executed_units' "build-fuzz/$t.log" || true
  fi
done
exit "$status"
