#!/usr/bin/env bash
# Installs the program's install component into a scratch prefix and checks the program's desktop side as a software
# centre and a menu read it: the AppStream file, the desktop entry it launches, and the program and
# icon that entry names. Usage: desktop_install_test.sh BUILD_DIR OUTDIR APP_ID
set -euo pipefail
build=$1
out=$2
id=$3

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

rm -rf "$out"
prefix=$out/prefix
cmake --install "$build" --prefix "$prefix" --component program >"$out.log"

entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -f "$entry" ] || fail "no desktop entry share/applications/$id.desktop"
[ -f "$metainfo" ] || fail "no AppStream file share/metainfo/$id.metainfo.xml"

# The AppStream file, and that the desktop entry it launches is installed beside it.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

# desktop-file-validate passes hints with status 0; a hint (such as two main categories, which
# lists the program twice in a menu) fails here too.
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"

key() { sed -n "s/^$1=//p" "$entry" | head -n 1; }
exec_name=$(key Exec)
icon=$(key Icon)
[ -x "$prefix/bin/${exec_name%% *}" ] || fail "Exec=$exec_name is not installed in bin/"
[ "$icon" = "$id" ] || fail "Icon=$icon is not named after the application id $id"
icons=$(find "$prefix/share/icons/hicolor" -path "*/apps/$icon.*" | sort)
[ -n "$icons" ] || fail "no hicolor icon named $icon"
# A picture in hicolor/NxN/ must be N by N pixels, or the theme scales it or skips it.
for file in $icons; do
  folder=$(basename "$(dirname "$(dirname "$file")")")
  case $folder in
    *x*) size=$(identify -format '%wx%h' "$file") || fail "unreadable icon $file"
         [ "$size" = "$folder" ] || fail "${file#"$prefix"/} is $size, not $folder" ;;
  esac
done

# What a software centre and a menu tell of the program name each of its windows, and the newest
# release says what it adds.
grep -q "Count Drill" "$metainfo" || fail "the AppStream file does not name the Count Drill"
newest=$(sed -n '/<releases>/,/<\/release>/p' "$metainfo")
echo "$newest" | grep -q "Count Drill" || fail "the newest release does not name the Count Drill"
case $(key Comment) in
  *"Count Drill"*) ;;
  *) fail "the desktop entry's Comment does not name the Count Drill: $(key Comment)" ;;
esac
key Keywords | grep -qi "count drill" || fail "the desktop entry's Keywords lack the Count Drill"

echo "desktop entry, AppStream file and icons of $id:"
echo "$icons" | sed "s|^$prefix/||"
