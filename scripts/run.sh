#!/usr/bin/env bash
# Builds the suite and starts Marvolen on an embedded database.
# On first use it creates db/Marvolen.fdb (the ADMIN password is chosen at
# random and shown once) and writes Marvolen.ini with embedded=YES beside the
# program. An existing database or Marvolen.ini is left as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR=${BUILD_DIR:-build}
./scripts/install-deps.sh
BUILD_DIR="$BUILD_DIR" ./scripts/build.sh

APP=$BUILD_DIR/src/app/windows/Marvolen
ADMIN=$BUILD_DIR/src/tools/admin/marvolen-admin
for program in "$APP" "$ADMIN"; do
  if [ ! -x "$program" ]; then
    echo "Brak programu $program po budowaniu." >&2
    exit 1
  fi
done

DB=$ROOT/db/Marvolen.fdb
if [ ! -e "$DB" ]; then
  mkdir -p "$(dirname "$DB")"
  echo "Tworzę bazę danych $DB"
  "$ADMIN" create-db "$DB"
fi

INI=$(dirname "$APP")/Marvolen.ini
if [ ! -e "$INI" ]; then
  # The file is read as Windows-1250, as the configuration editor writes it.
  printf '[database]\r\nembedded=YES\r\ndatabase=%s\r\nuser=SYSDBA\r\npassword=\r\n' "$DB" \
    | iconv -f UTF-8 -t WINDOWS-1250 > "$INI"
  echo "Zapisano konfigurację $INI"
fi

exec "$APP" "$@"
