#!/usr/bin/env bash
# The built program's command line: --help and --version answer on standard output even
# without a display, and an unknown option is refused with status 2.
set -euo pipefail
quorel=$1 version=$2

[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$quorel" --version)" = "Quorel $version" ]
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$quorel" --help | grep -q '^Usage: quorel \[LOG\]$'

status=0
QT_QPA_PLATFORM=offscreen "$quorel" --bogus >/dev/null 2>"${TMPDIR:-/tmp}/quorel-cli-err.$$" || status=$?
grep -q "^quorel: unknown option '--bogus'$" "${TMPDIR:-/tmp}/quorel-cli-err.$$"
rm -f "${TMPDIR:-/tmp}/quorel-cli-err.$$"
[ "$status" -eq 2 ]
echo "command line: all checks passed"
