#!/usr/bin/env bash
# Runs the real program under Orca, the Linux screen reader, as a blind player would: a whole deck
# countdown at 1 card a second, then a true-count and a bet question (app/orca_drive.py), and checks
# what Orca says in its debug log: every card once, in order of dealing, by its rank alone, nothing
# else between two cards, then the questions with their own prompts.
# Usage: app/orca_check.sh PROGRAM OUTDIR. Needs orca and speech-dispatcher (not in
# scripts/install-deps: a check to run by hand, about two minutes; no sound card is needed).
set -euo pipefail
program=$(realpath "$1")
out=$(realpath -m "$2")
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out/runtime" "$out/home"
chmod 700 "$out/runtime"
rm -f "$out/orca.log"
timeout 180 xvfb-run -a -s "-screen 0 1920x1200x24" dbus-run-session -- bash -c '
  out=$1 program=$2 here=$3
  export XDG_RUNTIME_DIR="$out/runtime" HOME="$out/home" GSETTINGS_BACKEND=memory
  orca --replace --debug-file="$out/orca.log" >"$out/orca.out" 2>&1 &
  orca=$!
  sleep 4
  "$program" >"$out/program.out" 2>&1 &
  app=$!
  /usr/bin/python3 "$here/orca_drive.py"
  kill "$app"; sleep 1; kill "$orca"' _ "$out" "$program" "$here" >"$out/drive.out" 2>&1
grep "SPEECH OUTPUT: '" "$out/orca.log" | sed "s/^.*SPEECH OUTPUT: '//; s/'{'established.*\$//; s/' *\$//" \
  >"$out/spoken.txt"

fail=0
check() { if eval "$2"; then echo "ok    $1"; else echo "FAIL  $1"; fail=1; fi; }
# The countdown: from the focus on Stop ("Esc.") to the verdict.
awk '/^Esc\.$/{f=1; next} /^notification (Right|Wrong)/{f=0} f' "$out/spoken.txt" >"$out/countdown.txt"
cards=$(grep -cE '^notification (Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|Jack|Queen|King|Ace)\.' "$out/countdown.txt" || true)
check "52 cards heard, one utterance each ($cards)" '[ "$cards" -eq 52 ]'
# Before the last card the focus comes to the answer field, which Orca names; the last card then
# comes with the question, after the focus, so that the focus does not cut it short.
others=$(head -n 51 "$out/countdown.txt" | grep -vcE '^notification [A-Z][a-z]+\.$' || true)
check "nothing else spoken between the first 51 cards ($others)" '[ "$cards" -eq 52 ] && [ "$others" -eq 0 ]'
check "then the answer field, and the last card with its question" \
  '[ "$(sed -n 52p "$out/countdown.txt")" = "Your answer: text." ] &&
   grep -qE "^notification [A-Z][a-z]+\. Type the running count of the 52 cards seen" <(sed -n 53p "$out/countdown.txt")'
for rank in Two Three Four Five Six Seven Eight Nine Ten Jack Queen King Ace; do
  n=$(grep -cE "^notification $rank\." "$out/countdown.txt" || true)
  check "four ${rank}s in the deck ($n)" '[ "$n" -eq 4 ]'
done
check "the true-count question is heard" 'grep -qE "^notification Running count -?[0-9]+[,:].* type the true count" "$out/spoken.txt"'
check "the bet question is heard" 'grep -qE "^notification True count -?[0-9.]+: type the bet in units" "$out/spoken.txt"'
check "the verdicts are heard" '[ "$(grep -cE "^notification (Right|Wrong)" "$out/spoken.txt")" -eq 3 ]'
exit "$fail"
