#!/usr/bin/env bash
# The console driver: its listing on standard output, byte for byte, and its failures.
set -euo pipefail
scanfile=("$@") # the program, after the emulator that runs it, if any
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'hdr\n<EOH>\n<QSL_RCVD:1>Y<IOTA:6>AF-004<EOR>\n<LOTW_QSL_RCVD:1>Y<IOTA:6>AF-001<EOR>\n<EQSL_QSL_RCVD:1>Y<IOTA:6>AS-007<EOR>\n' > "$dir/log.adi"

"${scanfile[@]}" "$dir/log.adi" > "$dir/out" 2> "$dir/err"
printf 'AF-001\r\nAF-004\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n' | cmp - "$dir/out" || fail "default switches"
grep -q 'scanned in' "$dir/err" || fail "no timing on standard error"

"${scanfile[@]}" --no-paper --eqsl "$dir/log.adi" > "$dir/out" 2>/dev/null
printf 'AF-001\r\n\r\n\r\nAS-007\r\n\r\n\r\n\r\n\r\n\r\n' | cmp - "$dir/out" || fail "--no-paper --eqsl"

"${scanfile[@]}" --no-paper --no-lotw "$dir/log.adi" > "$dir/out" 2>/dev/null
printf '\r\n\r\n\r\n\r\n\r\n\r\n\r\n' | cmp - "$dir/out" || fail "no switch on"

printf '<QSL_RCVD:1>Y<IOTA:6>AF-004<EOR>\n' > "$dir/noheader.adi"
status=0
"${scanfile[@]}" "$dir/noheader.adi" > "$dir/out" 2> "$dir/err" || status=$?
[ "$status" -eq 1 ] || fail "header error exits $status"
tr -d '\r' < "$dir/err" | grep -qx '<EOH> not found - no valid ADIF file!' || fail "header error text"
[ ! -s "$dir/out" ] || fail "listing written despite the header error"

status=0
"${scanfile[@]}" "$dir/missing.adi" > /dev/null 2> "$dir/err" || status=$?
[ "$status" -eq 1 ] || fail "missing file exits $status"
tr -d '\r' < "$dir/err" | grep -qx "Cannot open file $dir/missing.adi" || fail "missing file text"

echo "scanfile: all checks passed"
