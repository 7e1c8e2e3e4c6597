#!/usr/bin/env bash
# quorel --report as a ham asks for it, natively or under wine (an emulator given): the
# report for reading, its CSV and its fields to check read back, and a log that cannot be
# read or a wrong command line get their status. Under wine, quorel.exe's output is
# redirected to a file as from a command prompt: it arrives whole, with Windows line ends.
#
#   report_test.sh QUOREL_EXECUTABLE [EMULATOR...]
set -euo pipefail
quorel=$1
shift
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"
eol=
[ ${#emulator[@]} -eq 0 ] || eol=$'\r'

printf '%s\r\n' 'made by hand <EOH>' \
  '<CALL:4>EA8X<QSO_DATE:8>20190304<TIME_ON:4>1234<BAND:3>20m<MODE:2>CW<IOTA:6>AF-004<QSL_RCVD:1>Y<EOR>' \
  '<CALL:6>K1,"Q"<IOTA:6>NA-001<LOTW_QSL_RCVD:1>Y<EOR>' \
  '<CALL:2>G4<IOTA:5>EU-05<EOR>' >"$work/log.adi"
log=$(native_path "$work/log.adi")

[ "$(status_of --report "$log")" = 0 ]
grep -q "^Total               2          2         0           0$eol\$" "$work/out"
grep -q '^AF-004     AF         confirmed     1  EA8X ' "$work/out"
grep -q "^   4  G4          <IOTA:5>EU-05  length  no       EU-005$eol\$" "$work/out"
# Every line ends as the system's text files' lines do: CR LF on Windows, LF elsewhere.
if [ -n "$eol" ] && grep -q $'[^\r]$' "$work/out"; then
  echo "a line of the report does not end in CR LF" >&2
  exit 1
elif [ -z "$eol" ] && grep -q $'\r' "$work/out"; then
  echo "a line of the report ends in CR LF" >&2
  exit 1
fi

# The groups as CSV, the options after the log: CR LF everywhere, as RFC 4180 has it.
[ "$(status_of "$log" --report --csv --kinds=lotw)" = 0 ]
python3 - "$work/out" <<'PY'
import csv, sys
with open(sys.argv[1], newline='') as f:
    text = f.read()
assert text.endswith('\r\n') and '\r\r' not in text, repr(text[-40:])
rows = list(csv.reader(text.splitlines(True)))
assert rows == [['reference', 'continent', 'status', 'qsos', 'call', 'qso_date', 'time_on', 'band', 'mode',
                 'confirmed_by'],
                ['AF-004', 'AF', 'needed', '1', '', '', '', '', '', ''],
                ['NA-001', 'NA', 'confirmed', '1', 'K1,"Q"', '', '', '', '', 'lotw']], rows
PY
[ "$(status_of --report --csv --check --kinds paper,eqsl "$log")" = 0 ]
python3 - "$work/out" <<'PY'
import csv, sys
with open(sys.argv[1], newline='') as f:
    rows = list(csv.reader(f))
assert rows == [['line', 'call', 'qso_date', 'field', 'reason', 'counted', 'probable'],
                ['4', 'G4', '', '<IOTA:5>EU-05', 'length', 'no', 'EU-005']], rows
PY

missing=$(native_path "$work/missing.adi")
[ "$(status_of --report "$missing")" = 1 ]
grep -qF "Cannot open file $missing$eol" "$work/err"
[ "$(status_of --report --kinds cards "$log")" = 2 ]
grep -q "^Try 'quorel --help' for more information." "$work/err"
echo "report: all checks passed"
