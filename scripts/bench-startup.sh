#!/usr/bin/env bash
# Start-up benchmark (not a test): the time from starting Marvolen (embedded database,
# offscreen) to its login dialog being shown, against a minimal Qt Widgets program
# that shows one dialog, and their ratio. Each figure is the median of RUNS starts.
# Marvolen's start includes the splash pause of 2000 ms that the program keeps on
# purpose; the ratio is printed with and without it.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
RUNS=${RUNS:-7}
SPLASH_MS=2000
cmake -S . -B "$BUILD_DIR" >/dev/null
cmake --build "$BUILD_DIR" -j2 --target Marvolen marvolen-admin bench_minimal_dialog >/dev/null

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cp "$BUILD_DIR/src/app/windows/Marvolen" "$BUILD_DIR/src/app/windows/FirstTimeLogin.html" "$WORK/"
"$BUILD_DIR/src/tools/admin/marvolen-admin" create-db "$WORK/Marvolen.fdb" --admin-password bench-only >/dev/null 2>&1
printf '[database]\r\nembedded=YES\r\ndatabase=%s\r\nuser=SYSDBA\r\npassword=\r\n' "$WORK/Marvolen.fdb" > "$WORK/Marvolen.ini"

export QT_QPA_PLATFORM=offscreen MARVOLEN_BENCH_LOGIN=1
# Median wall time in milliseconds of RUNS starts of the command.
median_ms() {
  local times=()
  for _ in $(seq "$RUNS"); do
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(( (end - start) / 1000000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(( (RUNS + 1) / 2 ))p"
}

marvolen=$(median_ms "$WORK/Marvolen")
minimal=$(median_ms "$BUILD_DIR/bench/startup/bench_minimal_dialog")
without=$(( marvolen - SPLASH_MS ))
echo "Marvolen: start -> login dialog shown       ${marvolen} ms (median of ${RUNS})"
echo "Marvolen without the 2000 ms splash pause   ${without} ms"
echo "minimal Qt program: start -> dialog shown   ${minimal} ms"
awk -v a="$marvolen" -v b="$without" -v m="$minimal" 'BEGIN {
  printf "ratio (whole start)                         %.2f\n", a / m
  printf "ratio (without the splash pause, goal <= 2) %.2f\n", b / m }'
