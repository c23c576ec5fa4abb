# Sourced by the scripts that cross-build for Windows and run the results under wine.

windows_toolchain="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/cmake/mingw-w64-x86_64.cmake"

# GoogleTest for mingw, built once per build folder from the sources of Debian's googletest package.
# Prints the prefix it is installed in.
windows_googletest() {
  local dir=$1 jobs=$2
  local prefix="$dir/googletest-prefix"
  if [ ! -f "$prefix/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$dir/googletest" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
    cmake --build "$dir/googletest" --parallel "$jobs" >/dev/null
    cmake --install "$dir/googletest" >/dev/null
  fi
  echo "$prefix"
}

# The Windows user of the test prefixes: wine names the user, and the profile folder, after $USER.
# Ł and ź lie outside the ANSI code page (1252 on a western Windows), so every test that touches
# the profile, the temporary folder or the user's name meets text the narrow calls would garble.
windows_test_user="Łódź"

# A fresh wine prefix of its own in DIR/wineprefix, made without a display and without asking
# anything: Mono and Gecko are not offered, wine's own messages are off. Its user is
# $windows_test_user; wine reads that name from the environment in the system's UTF-8.
windows_wine_prefix() {
  local dir=$1
  export WINEPREFIX="$dir/wineprefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export USER="$windows_test_user" LOGNAME="$windows_test_user"
  if [ "$(locale charmap 2>/dev/null)" != UTF-8 ]; then export LC_ALL=C.UTF-8; fi
  if [ -n "${WINESERVER_STARTED:-}" ]; then wineserver -k 2>/dev/null || true; fi
  rm -rf "$WINEPREFIX"
  DISPLAY= wineboot --init </dev/null >/dev/null 2>&1
  wineserver --wait
  WINESERVER_STARTED=1
}

# Stops the wine server of this prefix (and with it anything still running in the prefix).
windows_wine_stop() {
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
}
