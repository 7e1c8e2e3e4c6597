#!/usr/bin/env bash
# The built program's command line, without a display: --help and --version answer on
# standard output, every sample log's report reads as CSV, a wrong command line is
# refused with status 2, and the windows load only when shown.
set -euo pipefail
quorel=$1 version=$2 samples=${3:-}
emulator=()
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"

[ "$(run --version)" = "Quorel $version" ]
run --help | grep -q '^Usage: quorel \[LOG\]$'
run --help | grep -q '^       quorel --report \[--kinds KINDS\] \[--csv\] \[--check\] \[--directory FILE\] \[--claims\] \[--mark-submitted\] \[--progress\] LOG$'

# Refused before Qt looks for a display, with Qt's own options passed over.
[ "$(status_of --bogus)" = 2 ]
grep -q "^quorel: unknown option '--bogus'$" "$work/err"
[ "$(status_of -platform offscreen --bogus)" = 2 ]
[ "$(status_of "$work/a.adi" "$work/b.adi")" = 2 ]
grep -q "^quorel: only one log can be opened$" "$work/err"

# The report itself is tested by report_test.sh, here and under wine.
printf '%s\r\n' 'made by hand <EOH>' '<CALL:2>G4<IOTA:6>EU-005<QSL_RCVD:1>Y<EOR>' >"$work/log.adi"

# Every sample log's report reads as CSV.
if [ -d "$samples" ]; then
  for log in "$samples"/*.adi; do
    status=$(status_of --report --csv --kinds paper,lotw,eqsl "$log")
    if [ "$status" = 0 ]; then
      python3 -c 'import csv,sys; rows=list(csv.reader(open(sys.argv[1], newline=""))); assert all(len(r) == len(rows[0]) for r in rows), rows[0]' "$work/out"
    else
      [ "$status" = 1 ] && grep -q '^<EOH> not found - no valid ADIF file!$' "$work/err"
    fi
  done
fi

# A wrong command line, status 2.
for wrong in "--report" "--report --kinds cards $work/log.adi" "--report --kinds" "--csv $work/log.adi" \
  "--report $work/log.adi $work/log.adi" "--report --bogus $work/log.adi"; do
  # shellcheck disable=SC2086
  [ "$(status_of $wrong)" = 2 ] || { echo "not refused: $wrong"; exit 1; }
  grep -q "^Try 'quorel --help' for more information.$" "$work/err"
done

# Where the windows are a module, the console answers never load Qt, and a program
# copied without its module says so instead of failing silently.
module=$(dirname "$quorel")/quorel-windows.so
if [ -f "$module" ]; then
  ! readelf -d "$quorel" | grep -q 'libQt6' || { echo "the program itself links Qt"; exit 1; }
  mkdir "$work/alone"
  cp "$quorel" "$work/alone/"
  quorel=$work/alone/$(basename "$quorel")
  [ "$(status_of)" = 1 ]
  grep -q "^quorel: cannot load the windows: .*quorel-windows.so" "$work/err"
fi
echo "command line: all checks passed"
