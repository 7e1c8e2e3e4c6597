#!/usr/bin/env bash
# The peak memory of `quorel --report` on logs that are hard on it: a gigabyte of NUL
# bytes, a gigabyte in one line, a gigabyte-long record with a reference, a gigabyte line
# of records that each hold a field to check, and 300,000 distinct references. The files
# are made once and kept with the benchmarks' logs. Needs GNU time (Debian: time). The
# status of each report is not checked: a file without a header is refused, as it should be.
#
#   bash bench/report_memory.sh [QUOREL] [BENCH_SCAN]
set -euo pipefail
quorel=${1:-build/release/quorel}
bench_scan=${2:-build/release/bench/bench_scan}
data=${QUOREL_BENCH_DATA:-build/release/bench/data}
mkdir -p "$data"

kept() { # name, command that writes the file on standard output
  local file=$data/$1.adi
  [ -f "$file" ] || { bash -c "$2" >"$data/$1.partial" && mv "$data/$1.partial" "$file"; }
  echo "$file"
}
gigabyte_of() { yes -- "$1" | tr -d '\n' | head -c 1000000000; }

files=(
  "$(kept hostile-nul 'head -c 1073741824 /dev/zero')"
  "$(kept hostile-one-line "printf '<EOH>\r\n'; $(declare -f gigabyte_of); gigabyte_of x")"
  "$(kept hostile-one-record "printf '<EOH>\r\n<IOTA:6>EU-005<QSL_RCVD:1>Y<COMMENT:4>'; $(declare -f gigabyte_of); gigabyte_of x")"
  "$(kept hostile-checks "printf '<EOH>\r\n'; $(declare -f gigabyte_of); gigabyte_of '<CALL:4>K1AB<IOTA:5>EU-05<EOR>'")"
)
[ -f "$data/distinct-300000.adi" ] || "$bench_scan" --benchmark_filter='^scan/distinct-300000$' >/dev/null
files+=("$data/distinct-300000.adi")

for file in "${files[@]}"; do
  /usr/bin/time -f "%M %e" -o "$data/time.out" "$quorel" --report "$file" >/dev/null 2>&1 || true
  tail -n 1 "$data/time.out" | awk -v name="$(basename "$file" .adi)" \
    '{ printf "%-24s peak %6.1f MB  %6.1f s\n", name, $1 / 1024, $2 }'
done
