#!/usr/bin/env bash
# Makes the Windows program: Qt and GoogleTest for mingw-w64 (scripts/windows-toolchain.sh),
# Quorel cross-built with its tests into build/windows, the tests run under wine, and
# the packages made by CPack (dist/quorel-<version>-windows-x64.zip and the installer
# dist/quorel-<version>-windows-x64-setup.exe), and the installer tried under wine.
#
#   QUOREL_CACHE   where the built Qt and GoogleTest are kept (~/.cache/quorel)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh nsis wine wine64 fonts-wine
eval "$(bash scripts/windows-toolchain.sh)"

echo "== Quorel for Windows"
build=build/windows
# A build folder configured with another Qt (its options changed since) cannot change
# its toolchain: it is made anew.
for system in "$build"/CMakeFiles/*/CMakeSystem.cmake; do
  [ -f "$system" ] && ! grep -qF "$QUOREL_WINDOWS_QT/" "$system" && rm -rf "$build"
done
# The preset finds Qt and GoogleTest through these; an IDE needs the same.
echo "QUOREL_WINDOWS_QT=$QUOREL_WINDOWS_QT QUOREL_WINDOWS_GTEST=$QUOREL_WINDOWS_GTEST"
cmake --preset windows
cmake --build --preset windows

echo "== the Windows tests under wine"
# A wine prefix of the build's own, made on its first run; no Mono or Gecko is asked for.
# wineboot returns while the new prefix is still being set up: the tests, which start
# in parallel, wait until every process of it has ended (a GUI test once hung in the
# middle of that set-up).
export WINEPREFIX=$root/$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=d"
if [ ! -d "$WINEPREFIX" ]; then
  wineboot --init
  wineserver --wait
fi
# Now and then the GUI tests under wine hung at a random test, right after another wine
# program had ended, and never here when run alone: a test that fails (or times out) is
# run once more. (A wine server kept up for the whole run is no cure: the services it
# keeps hold the tests' output open, and ctest waits for them.)
ctest --preset windows --repeat until-pass:2
wineserver --kill || true

echo "== the packages: the zip and the installer"
mkdir -p dist
rm -f dist/quorel-*-windows-x64*
(cd "$build" && cpack)
ls -l dist/quorel-*-windows-x64*

echo "== the installer under wine: installed, used and removed"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
bash tests/e2e/windows_installer_test.sh "dist/quorel-$version-windows-x64-setup.exe" "$version"
