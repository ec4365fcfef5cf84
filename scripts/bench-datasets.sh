#!/usr/bin/env bash
# Benchmark of the dataset layer: reading and scrolling 100 000 rows and
# posting 10 000 edits, against raw prepared statements of the same wrapper.
# Prints rows/s and the ratios (goals: reading <= 1.5x, posting <= 1.3x raw).
#   ./scripts/bench-datasets.sh [rows] [edits]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target bench_datasets
"$BUILD_DIR/bench/datasets/bench_datasets" "${1:-100000}" "${2:-10000}"
