#!/usr/bin/env bash
# The console alert as a user meets it: with no terminal on standard input it writes its message and
# returns at once; on a terminal it asks for Enter and waits for it.
# Usage: console_alert_test.sh PROGRAM WORKDIR [RUNNER...]  (RUNNER: wine for a Windows build)
set -euo pipefail
program=$1
work=$2
shift 2
runner=("$@")
rm -rf "$work"
mkdir -p "$work"
fail() { echo "console alert: $*"; exit 1; }

# No terminal: input from nowhere (the NUL device on Windows).
out=$("${runner[@]}" "$program" </dev/null 2>&1)
[[ $out == *"Vorpeth: Not 7 Cards"* ]] || fail "no message without a terminal: $out"
[[ $out != *"press Enter"* ]] || fail "asked for Enter without a terminal"
[[ $out == *returned* ]] || fail "did not return without a terminal"

# A terminal: script(1) runs the program on a pseudo-terminal whose input this script writes. A
# console (wine's) may draw each character between escape sequences and blanks as cursor moves:
# what it shows is read without them.
shown() { sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' "$work/terminal.log" 2>/dev/null | tr -d ' \r'; }
mkfifo "$work/keys"
exec 3<>"$work/keys"
script -qfec "$(printf '%q ' "${runner[@]}" "$program")" "$work/terminal.log" <&3 >/dev/null 2>&1 &
session=$!
trap 'kill "$session" 2>/dev/null || true' EXIT
for _ in $(seq 600); do
  [[ $(shown) == *pressEnter* ]] && break
  sleep 0.1
done
[[ $(shown) == *pressEnter* ]] || fail "no request for Enter on a terminal"
sleep 1
[[ $(shown) != *returned* ]] || fail "returned before Enter was pressed"
printf '\r' >&3
for _ in $(seq 600); do
  [[ $(shown) == *returned* ]] && break
  sleep 0.1
done
[[ $(shown) == *returned* ]] || fail "did not return after Enter"
echo "waits for Enter on a terminal only"
