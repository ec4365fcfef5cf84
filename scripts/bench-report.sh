#!/usr/bin/env bash
# Benchmark of the report engine: a waste Tabela A with 2000 waste rows
# rendered to PDF, against QTextDocument::print of an equivalent HTML table.
# Prints both times and the ratio (goal: <= 1).
#   ./scripts/bench-report.sh [rows]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}" --target bench_report
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$BUILD_DIR/bench/report/bench_report" "${1:-2000}" "$out"
