#!/bin/sh
# Runs a QtTest program and exits 77 (CTest's "skipped") when it passed but
# skipped a case, so that a skip is never counted as a pass. Its output
# passes through unchanged.
out=$(mktemp) || exit 1
"$@" >"$out" 2>&1
rc=$?
cat "$out"
if [ "$rc" -eq 0 ] && grep -q '^SKIP   : ' "$out"; then
  rc=77
fi
rm -f "$out"
exit "$rc"
