#!/usr/bin/env bash
# Runs vorpeth-strategy as a shell would: results on stdout with status 0, a usage error on
# stderr only with status 2.
set -u
program=$1
fail=0
check() {  # check WHAT EXPECTED-STATUS ACTUAL-STATUS
  if [[ $2 != "$3" ]]; then echo "FAILED: $1: status $3, expected $2"; fail=1; fi
}

out=$("$program" chart --decks 6 2>/tmp/vorpeth-strategy-test.$$); status=$?
check "chart" 0 $status
[[ $(head -n 1 <<<"$out") == "hand,2,3,4,5,6,7,8,9,10,A" ]] || { echo "FAILED: chart header"; fail=1; }
[[ -s /tmp/vorpeth-strategy-test.$$ ]] && { echo "FAILED: chart wrote to stderr"; fail=1; }

out=$("$program" ev --hand T,6 --up T 2>/dev/null); status=$?
check "ev" 0 $status
grep -qx "surrender -0.500000" <<<"$out" || { echo "FAILED: ev: $out"; fail=1; }

out=$("$program" --help); status=$?
check "--help" 0 $status

out=$("$program" chart --double 8-11 2>/tmp/vorpeth-strategy-test.$$); status=$?
check "bad value" 2 $status
[[ -z $out ]] || { echo "FAILED: bad value wrote to stdout"; fail=1; }
grep -q -- "--double takes any, 9-11 or 10-11" /tmp/vorpeth-strategy-test.$$ ||
  { echo "FAILED: bad value message: $(cat /tmp/vorpeth-strategy-test.$$)"; fail=1; }

"$program" frobnicate >/dev/null 2>&1; status=$?
check "unknown command" 2 $status
rm -f /tmp/vorpeth-strategy-test.$$
exit $fail
