#!/bin/bash
# Runs the GUI test of the program's own path from a folder whose name is Latin-1, not
# UTF-8, as an older disk may have it.
set -euo pipefail
gui_tests=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/caf"$'\xe9'
mkdir "$folder"
cp "$gui_tests" "$folder/"
QT_QPA_PLATFORM=offscreen "$folder/$(basename "$gui_tests")" --gtest_filter='ProgramPath.*'
