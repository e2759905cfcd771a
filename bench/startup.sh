#!/bin/sh
# Start-up figures, whole processes timed by hyperfine (installed by `make bench`'s set-up), each against a bare Qt
# window in the same call: the login window's first paint, and a login to the main window's first paint. The data
# folder is prepared once, outside the timed runs. Usage: bench/startup.sh [BIN_FOLDER] (default build/bin).
set -e
BIN=${1:-build/bin}
DIR=$(mktemp -d)
trap 'rm -rf "$DIR"' EXIT
export QT_QPA_PLATFORM=offscreen
"$BIN/bench_startup" setup "$DIR"
# A run that shows a message box or reaches no paint exits non-zero, and hyperfine stops on it.
hyperfine -N --runs 15 --warmup 2 "$BIN/bench_startup bare $DIR" "$BIN/bench_startup login $DIR"
hyperfine -N --runs 15 --warmup 2 "$BIN/bench_startup bare $DIR" "$BIN/bench_startup main $DIR"
