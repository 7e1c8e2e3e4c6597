#!/usr/bin/env bash
# The built program's command line, without a display: --help, --version and --report
# answer on standard output, a log that cannot be read gets status 1, and a wrong command
# line is refused with status 2.
set -euo pipefail
quorel=$1 version=$2 samples=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$quorel" "$@"; }
status_of() { local status=0; headless "$@" >"$work/out" 2>"$work/err" || status=$?; echo "$status"; }

[ "$(headless --version)" = "Quorel $version" ]
headless --help | grep -q '^Usage: quorel \[LOG\]$'
headless --help | grep -q '^       quorel --report \[--kinds KINDS\] \[--csv\] \[--check\] LOG$'

# Refused before Qt looks for a display, with Qt's own options passed over.
[ "$(status_of --bogus)" = 2 ]
grep -q "^quorel: unknown option '--bogus'$" "$work/err"
[ "$(status_of -platform offscreen --bogus)" = 2 ]
[ "$(status_of "$work/a.adi" "$work/b.adi")" = 2 ]
grep -q "^quorel: only one log can be opened$" "$work/err"

# The report, as a ham would ask for it, options before or after the log.
printf '%s\r\n' 'made by hand <EOH>' \
  '<CALL:4>EA8X<QSO_DATE:8>20190304<TIME_ON:4>1234<BAND:3>20m<MODE:2>CW<IOTA:6>AF-004<QSL_RCVD:1>Y<EOR>' \
  '<CALL:6>K1,"Q"<IOTA:6>NA-001<LOTW_QSL_RCVD:1>Y<EOR>' \
  '<CALL:2>G4<IOTA:5>EU-05<EOR>' >"$work/log.adi"
[ "$(status_of --report "$work/log.adi")" = 0 ]
grep -q '^Total               2          2         0           0$' "$work/out"
grep -q '^AF-004     AF         confirmed     1  EA8X' "$work/out"
[ "$(status_of "$work/log.adi" --report --csv --kinds=lotw)" = 0 ]
python3 - "$work/out" <<'PY'
import csv, sys
with open(sys.argv[1], newline='') as f:
    rows = list(csv.reader(f))
assert rows[0] == ['reference', 'continent', 'status', 'qsos', 'call', 'qso_date', 'time_on', 'band', 'mode',
                   'confirmed_by'], rows[0]
assert rows[1] == ['AF-004', 'AF', 'needed', '1', '', '', '', '', '', ''], rows[1]
assert rows[2] == ['NA-001', 'NA', 'confirmed', '1', 'K1,"Q"', '', '', '', '', 'lotw'], rows[2]
assert len(rows) == 3, rows
PY
[ "$(status_of --report --csv --check --kinds paper,eqsl "$work/log.adi")" = 0 ]
python3 - "$work/out" <<'PY'
import csv, sys
with open(sys.argv[1], newline='') as f:
    rows = list(csv.reader(f))
assert rows == [['line', 'call', 'qso_date', 'field', 'reason', 'counted', 'probable'],
                ['4', 'G4', '', '<IOTA:5>EU-05', 'length', 'no', 'EU-005']], rows
PY

# Every sample log's report reads as CSV.
if [ -d "$samples" ]; then
  for log in "$samples"/*.adi; do
    status=$(status_of --report --csv --kinds paper,lotw,eqsl "$log")
    if [ "$status" = 0 ]; then
      python3 -c 'import csv,sys; rows=list(csv.reader(open(sys.argv[1], newline=""))); assert all(len(r) == 10 for r in rows)' "$work/out"
    else
      [ "$status" = 1 ] && grep -q '^<EOH> not found - no valid ADIF file!$' "$work/err"
    fi
  done
fi

# What cannot be read, status 1 with the window's text; a wrong command line, status 2.
[ "$(status_of --report "$work/missing.adi")" = 1 ]
grep -q "^Cannot open file $work/missing.adi$" "$work/err"
for wrong in "--report" "--report --kinds cards $work/log.adi" "--report --kinds" "--csv $work/log.adi" \
  "--report $work/log.adi $work/log.adi" "--report --bogus $work/log.adi"; do
  # shellcheck disable=SC2086
  [ "$(status_of $wrong)" = 2 ] || { echo "not refused: $wrong"; exit 1; }
  grep -q "^Try 'quorel --help' for more information.$" "$work/err"
done
echo "command line: all checks passed"
