#!/usr/bin/env bash
# read_only_test.sh TEST_PROGRAM: runs the store's read-only cases as a user that file
# permissions bind. Root writes read-only files and folders regardless, so under root the cases
# run as the user "nobody" (through setpriv) on a copy of the program in a folder it may read.
set -euo pipefail
program=$1
filter='SqliteStoreTest.AReadOnlyFolderIsLeftAsItIs'
if [ "$(id -u)" -ne 0 ]; then
  exec "$program" --gtest_filter="$filter"
fi
if ! command -v setpriv >/dev/null; then
  echo "setpriv is missing: the read-only case cannot be run under root" >&2
  exit 1
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$program" "$scratch/store_test"
chmod 755 "$scratch" "$scratch/store_test"
out="$scratch/out"
install -d -m 777 "$scratch/tmp"
setpriv --reuid=65534 --regid=65534 --clear-groups \
  env TMPDIR="$scratch/tmp" HOME="$scratch/tmp" "$scratch/store_test" --gtest_filter="$filter" \
  --gtest_also_run_disabled_tests | tee "$out"
# The case must have run, not been skipped.
grep -q '^\[       OK \] '"$filter" "$out"
