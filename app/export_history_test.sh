#!/usr/bin/env bash
# `vorpeth --export-history FILE` with no display: the history's rows as CSV in FILE and nothing
# else touched. Usage: export_history_test.sh PROGRAM STORE_WRITER OUTDIR
set -euo pipefail
program=$1
writer=$2
out=$3
rm -rf "$out"
mkdir -p "$out/exports"
export XDG_DATA_HOME="$out/data"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "FAIL: $*"; exit 1; }

# No history yet: the header alone, and no data folder made.
"$program" --export-history "$out/exports/empty.csv" || fail "export of no history failed"
[ "$(wc -l <"$out/exports/empty.csv")" -eq 1 ] || fail "an empty history is more than a header"
head -c 5 "$out/exports/empty.csv" | grep -q '^time,' || fail "the header is missing"
[ ! -e "$XDG_DATA_HOME" ] || fail "the export made the data folder"

# Three kept attempts: a header and three rows, and only the named file in its folder.
"$writer" "$XDG_DATA_HOME/Vorpeth/history.sqlite" 3 Hi-Lo >/dev/null
"$program" --export-history "$out/exports/three.csv" || fail "export failed"
[ "$(wc -l <"$out/exports/three.csv")" -eq 4 ] || fail "not one line per attempt"
grep -c '^2027-01-02T09:00:00+01:00,Deck countdown,Hi-Lo,1,' "$out/exports/three.csv" |
  grep -qx 3 || fail "the rows lack their time stamp, drill or system"
[ "$(ls "$out/exports")" = "$(printf 'empty.csv\nthree.csv')" ] || fail "other files appeared"

# An existing file is replaced whole.
"$program" --export-history "$out/exports/empty.csv" || fail "export over a file failed"
cmp -s "$out/exports/empty.csv" "$out/exports/three.csv" || fail "the file was not replaced"

# A folder that is not there, and no file named: told, with a failing status.
if "$program" --export-history "$out/no/such/folder.csv" 2>"$out/err.txt"; then
  fail "an export into a missing folder succeeded"
fi
grep -q "no/such/folder.csv" "$out/err.txt" || fail "the failure does not name the file"
status=0
"$program" --export-history 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "no file named: status $status, not 2"
echo "export history test passed"
