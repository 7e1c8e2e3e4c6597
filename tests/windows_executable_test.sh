#!/usr/bin/env bash
# quorel.exe as Windows users get it: its resources carry the icon and the file version,
# and it is one file that runs alone, needing no DLL that is not part of Windows (neither
# the compiler's run-time nor Qt's).
#
#   windows_executable_test.sh QUOREL_EXE RESOURCES_RES VERSION
set -euo pipefail
exe=$1 res=$2 version=$3
resources=$(x86_64-w64-mingw32-windres -J coff -O rc -i "$res")
grep -q '"MAINICON" 14' <<<"$resources" || { echo "no icon in the resources"; exit 1; }
grep -q "FILEVERSION ${version//./, }" <<<"$resources" || { echo "no file version $version"; exit 1; }
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\tDLL Name: //p')
[ -n "$imports" ] || { echo "no imports read from $exe"; exit 1; }
if grep -iE '^(lib|qt)' <<<"$imports"; then
  echo "quorel.exe needs the DLLs above, which are not part of Windows" >&2
  exit 1
fi
echo "quorel.exe: icon, version $version, and only Windows' own DLLs"
