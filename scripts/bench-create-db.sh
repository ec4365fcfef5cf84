#!/usr/bin/env bash
# Benchmark (not a test): how long "marvolen-admin create-db" takes to build the
# delivered database, against gbak restoring a backup of that same database.
# Prints the best of RUNS runs (default 3) of each and their ratio (goal: <= 2).
# Needs a build (./scripts/build.sh, or BUILD_DIR=...).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
RUNS=${RUNS:-3}
ADMIN=$(find "$BUILD_DIR" -name marvolen-admin -type f -perm -u+x | head -n 1)
if [ -z "$ADMIN" ]; then
  echo "Nie znaleziono marvolen-admin w $BUILD_DIR (najpierw ./scripts/build.sh)." >&2
  exit 1
fi
# The embedded engine and gbak must share one lock folder.
if [ "$(id -u)" -ne 0 ] && [ -z "${FIREBIRD_LOCK:-}" ]; then
  export FIREBIRD_LOCK=/tmp/fb-lock-$(id -u)
  mkdir -p "$FIREBIRD_LOCK" && chmod 0770 "$FIREBIRD_LOCK"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
minus() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f", a - b }'; }
best() { # best of the run times given
  printf '%s\n' "$@" | sort -g | head -n 1
}

create_times=()
restore_times=()
for run in $(seq "$RUNS"); do
  rm -f "$work/created.fdb" "$work/restored.fdb" "$work/backup.fbk"
  start=$(now)
  "$ADMIN" create-db "$work/created.fdb" --admin-password bench >/dev/null
  create_times+=("$(minus "$(now)" "$start")")

  gbak -b -user SYSDBA "$work/created.fdb" "$work/backup.fbk"
  start=$(now)
  gbak -c -user SYSDBA "$work/backup.fbk" "$work/restored.fdb"
  restore_times+=("$(minus "$(now)" "$start")")
done

create=$(best "${create_times[@]}")
restore=$(best "${restore_times[@]}")
printf 'create-db (wersja 7, z danymi): %.3f s\n' "$create"
printf 'gbak restore tej bazy:          %.3f s\n' "$restore"
printf 'stosunek create-db / restore:   %.2f (cel: <= 2)\n' "$(awk -v a="$create" -v b="$restore" 'BEGIN { print a / b }')"
