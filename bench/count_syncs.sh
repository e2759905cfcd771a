#!/bin/sh
# The disk syncs (fsync and fdatasync system calls) of one posting of the 20-line note with stock and voucher,
# and of the same rows written directly with sqlite3, counted by strace over 20 postings of each.
# Usage: bench/count_syncs.sh [BIN_FOLDER] (default build/bin).
set -e
BIN=${1:-build/bin}
LOG=$(mktemp)
trap 'rm -f "$LOG"' EXIT
strace -f -o "$LOG" -e trace=fsync,fdatasync,write "$BIN/bench_posting" --sync-markers 20 >/dev/null 2>&1
awk '
  /write\(2, "<<posting/ { side = "posting"; next }
  /write\(2, "<<raw/     { side = "raw"; next }
  /write\(2, ">>/        { side = ""; next }
  side != "" && /(fsync|fdatasync)\(/ { count[side]++ }
  END { printf "disk syncs a note: posting %.1f, raw sqlite3 %.1f\n", count["posting"] / 20, count["raw"] / 20 }
' "$LOG"
