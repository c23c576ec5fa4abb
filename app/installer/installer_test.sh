#!/usr/bin/env bash
# The Windows installer as a user meets it, run silently (/S) under wine in a prefix of its own,
# whose user is named outside the ANSI code page: an older version is installed, upgraded to this
# one, and uninstalled, once keeping the practice history and once asked to remove it.
# Usage: installer_test.sh SETUP PROGRAM WORKDIR MAKENSIS NOTICES ICON RUNNER...
# (PROGRAM, NOTICES and ICON make the older version's installer from the same script.)
set -euo pipefail
setup=$1 program=$2 work=$3 makensis=$4 notices=$5 icon=$6
shift 6
runner=("$@")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/windows-env.sh"
fail() { echo "installer: $*"; exit 1; }

rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX="$work/wineprefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export USER="$windows_test_user" LOGNAME="$windows_test_user"
if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then export LC_ALL=C.UTF-8; fi
unset DISPLAY
trap 'wineserver -k 2>/dev/null || true' EXIT
wineboot --init </dev/null >/dev/null 2>&1
wineserver --wait

profile="$WINEPREFIX/drive_c/users/$windows_test_user"
folder="$profile/AppData/Local/Programs/Vorpeth"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vorpeth.lnk"
history="$profile/AppData/Roaming/Vorpeth/history.sqlite"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorpeth'
run() { "${runner[@]}" "$@" </dev/null >>"$work/wine.log" 2>&1; local rc=$?; wineserver --wait; return $rc; }
value() { "${runner[@]}" reg query "$key" /v "$1" 2>/dev/null </dev/null | LC_ALL=C tr -d "\r" |
  LC_ALL=C sed -nE "s/^ +$1 +REG_[A-Z_]+ +(.*)$/\\1/p"; }
installed_files() { (cd "$folder" && find . -type f | sort | tr '\n' ' '); }

# The older version: the same installer script with an older version number.
old="$work/Vorpeth-0.9.0-setup.exe"
"$makensis" -V1 -NOCD -DVERSION=0.9.0 "-DPROGRAM=$program" "-DNOTICES=$notices" "-DICON=$icon" \
  "-DCOPYRIGHT=test" "-DOUTFILE=$old" "$here/vorpeth.nsi" >/dev/null
run "$old" /S || fail "the older installer failed"
[ "$(value DisplayVersion)" = 0.9.0 ] || fail "the older version is not registered"

# The user practises: the program's data folder holds a history, and the user keeps a note of their
# own in the program's folder.
mkdir -p "$(dirname "$history")"
printf 'practice' >"$history"
printf 'mine' >"$folder/my notes.txt"

# The upgrade, over the older version: one entry, of the new version, with everything in it.
run "$setup" /S || fail "the installer failed"
[ "$(installed_files)" = "./THIRD-PARTY-NOTICES.txt ./my notes.txt ./uninstall.exe ./vorpeth.exe " ] ||
  fail "installed files: $(installed_files)"
cmp -s "$program" "$folder/vorpeth.exe" || fail "vorpeth.exe is not the program"
cmp -s "$notices" "$folder/THIRD-PARTY-NOTICES.txt" || fail "the notices are not installed"
[ -f "$shortcut" ] || fail "no Start-menu entry"
[ "$(value DisplayName)" = Vorpeth ] || fail "DisplayName: $(value DisplayName)"
[ "$(value DisplayVersion)" = 1.0.0 ] || fail "DisplayVersion: $(value DisplayVersion)"
[ "$(value Publisher)" = Orlanek ] || fail "Publisher: $(value Publisher)"
[[ $(value DisplayIcon) == *'\AppData\Local\Programs\Vorpeth\vorpeth.exe,0' ]] ||
  fail "DisplayIcon: $(value DisplayIcon)"
[[ $(value UninstallString) == *'\Vorpeth\uninstall.exe"' ]] ||
  fail "UninstallString: $(value UninstallString)"
size=$(value EstimatedSize)
kb=$(( $(du -sk --apparent-size "$folder" | cut -f1) ))
[[ $size =~ ^0x[0-9a-f]+$ ]] && (( size > kb / 2 && size < kb * 2 )) ||
  fail "EstimatedSize $size for $kb KB"
[ "$(cat "$history")" = practice ] || fail "the upgrade changed the practice history"
# The installed program starts (its history export, without a window, says how it is used).
set +e
"${runner[@]}" "$folder/vorpeth.exe" --export-history </dev/null >"$work/usage.log" 2>&1
rc=$?
set -e
wineserver --wait
[ "$rc" -eq 2 ] && grep -q "usage: vorpeth --export-history FILE" "$work/usage.log" ||
  fail "the installed program did not run ($rc): $(cat "$work/usage.log")"

# Uninstall, kept history: every installed file, the entry and the key go; the user's note, and
# so the folder, and the history stay.
run "$folder/uninstall.exe" /S || fail "the uninstaller failed"
[ "$(installed_files)" = "./my notes.txt " ] || fail "left after uninstall: $(installed_files)"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left"
[ -z "$(value DisplayName)" ] || fail "the uninstall key is left"
[ "$(cat "$history")" = practice ] || fail "the uninstaller removed the practice history"

# Uninstall asked to remove the history: the program's data folder goes too.
rm "$folder/my notes.txt"
run "$setup" /S || fail "the second install failed"
run "$folder/uninstall.exe" /S /REMOVEHISTORY || fail "the uninstaller failed"
[ ! -e "$folder" ] || fail "the program's folder is left: $(installed_files)"
[ ! -e "$(dirname "$history")" ] || fail "the practice history is left though asked to go"
echo "installs, upgrades and uninstalls; the history stays unless asked"
