#!/usr/bin/env bash
# quorel --report --claims as a chaser uses it, natively or under wine (an emulator given):
# the claims of a log made by hand and of every sample log, as ADIF, marked as submitted
# and not, and as CSV, each read back by claims_check.py with its own ADIF reader and with
# that of Debian's PyQSO; a log that changes is refused. Under wine, quorel.exe's output
# is redirected to a file as from a command prompt: it arrives byte for byte.
#
#   claims_test.sh QUOREL_EXECUTABLE SAMPLES_FOLDER [EMULATOR...]
#
# A SAMPLES_FOLDER that is no folder ("none") leaves the sample logs out.
set -euo pipefail
quorel=$1 samples=$2
shift 2
emulator=("$@")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck source=tests/e2e/common.sh
source "$here/common.sh"
pyqso=$(bash "$here/../../scripts/pyqso-reader.sh")

check() { # log
  local log
  log=$(native_path "$1")
  run --report --claims "$log" >"$work/claims.adi"
  run --report --claims --mark-submitted "$log" >"$work/marked.adi"
  run --report --claims --csv "$log" >"$work/claims.csv"
  python3 "$here/claims_check.py" "$1" "$work/claims.adi" "$work/claims.csv" plain "$pyqso"
  python3 "$here/claims_check.py" "$1" "$work/marked.adi" "$work/claims.csv" marked "$pyqso"
}

# By hand: a line end inside a value, a group submitted in another record, a record with
# CREDIT_SUBMITTED, LF line ends.
printf '%s\n' 'made by hand <EOH>' \
  '<CALL:4>EA8X<QSO_DATE:8>20190304<IOTA:6>AF-004<QSL_RCVD:1>Y<COMMENT:5>a' 'bcd<EOR>' \
  '<CALL:2>K1<IOTA:6>NA-001<LOTW_QSL_RCVD:1>Y<CREDIT_SUBMITTED:4>DXCC<EOR>' \
  '<CALL:2>G4<IOTA:6>EU-005<QSL_RCVD:1>Y<EOR>' \
  '<CALL:2>G5<IOTA:6>EU-005<CREDIT_SUBMITTED:4>IOTA<EOR>' >"$work/log.adi"
check "$work/log.adi"
[ "$(grep -c '<EOR>' "$work/claims.adi")" = 2 ]
tail -n 3 "$work/claims.adi" | cmp - <(printf '%s\n' '<CALL:4>EA8X<QSO_DATE:8>20190304<IOTA:6>AF-004<QSL_RCVD:1>Y<COMMENT:5>a' \
  'bcd<EOR>' '<CALL:2>K1<IOTA:6>NA-001<LOTW_QSL_RCVD:1>Y<CREDIT_SUBMITTED:4>DXCC<EOR>')
grep -qx '<CALL:2>K1<IOTA:6>NA-001<LOTW_QSL_RCVD:1>Y<CREDIT_SUBMITTED:9>DXCC,IOTA<EOR>' "$work/marked.adi"

# A last field whose length runs past its record's <EOR>, or past the end of the file that
# ends the record, is cut to the record's end (and said on standard error): the claims
# read as the scan read them, marked ones too, however a reader counts.
printf '%s\n' '<EOH>' '<CALL:3>T05<QSL_RCVD:1>Y<IOTA:6>SA-005<CREDIT_SUBMITTED:9>DXCC<EOR>' \
  '<CALL:2>C1<IOTA:6>AF-001<QSL_RCVD:1>Y<COMMENT:12>x<EOR>y<EOR>' '<CALL:2>C2<IOTA:6>AF-002<QSL_RCVD:1>Y<EOR>' >"$work/runs.adi"
printf '<CALL:2>C3<IOTA:6>AF-003<QSL_RCVD:1>Y<COMMENT:40>end' >>"$work/runs.adi"
check "$work/runs.adi"
[ "$(grep -c '<EOR>' "$work/claims.adi")" = 4 ]
grep -qx '<CALL:3>T05<QSL_RCVD:1>Y<IOTA:6>SA-005<CREDIT_SUBMITTED:9>DXCC,IOTA<EOR>' "$work/marked.adi"
grep -qx '<CALL:2>C1<IOTA:6>AF-001<QSL_RCVD:1>Y<COMMENT:1>x<EOR>' "$work/claims.adi"
grep -qx '<CALL:2>C3<IOTA:6>AF-003<QSL_RCVD:1>Y<COMMENT:3>end<EOR>' "$work/claims.adi"
run --report --claims "$(native_path "$work/runs.adi")" 2>&1 >/dev/null | grep -q 'lines 2, 3, 5'

if [ -d "$samples" ]; then
  for log in "$samples"/*.adi; do
    if run --report --claims "$(native_path "$log")" >/dev/null 2>&1; then
      echo "$(basename "$log"): $(check "$log" | tail -n 1)"
    fi
  done
fi
echo "claims: all checks passed"
