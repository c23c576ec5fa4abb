#!/usr/bin/env bash
# Checks vorpeth.exe as Windows reads its file: a GUI program (no console window) whose resources
# hold an icon group and version information naming the program and its version.
# Usage: windows_program_test.sh PROGRAM OBJDUMP
set -euo pipefail
program=$1
objdump=$2
headers=$("$objdump" -p "$program")
fail() { echo "$program: $*"; exit 1; }

grep -Eq 'Subsystem[[:space:]]+00000002' <<<"$headers" || fail "not a GUI program"
# The top level of the resource directory lists the resource types by number.
types=$(sed -n '/The .rsrc Resource Directory section/,$p' <<<"$headers" |
  sed -nE 's/^0[0-9a-f]{2}   Entry: ID: 0x0*([0-9a-f]+),.*/\1/p')
grep -qx 'e' <<<"$types" || fail "no icon group (resource type 14)"
grep -qx '10' <<<"$types" || fail "no version information (resource type 16)"
# The version strings are UTF-16 in the file.
words=$(strings -el "$program")
for pair in "ProductName Vorpeth" "ProductVersion 1.0.0" "FileVersion 1.0.0"; do
  set -- $pair
  grep -A1 -x "$1" <<<"$words" | grep -qx "$2" || fail "$1 is not $2"
done
echo "a GUI program with its icon and version information"
