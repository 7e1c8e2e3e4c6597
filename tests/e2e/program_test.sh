#!/usr/bin/env bash
# The built program in a real window, driven by keyboard as a user drives it, three times
# over: a scan with every command of the main and listing windows, the Groups window with
# its exports (the groups, the claims) and a saved listing; then a second log chosen with
# Browse and saved over the first listing, a double-click that opens the Groups window,
# and the close boxes; then a file without a header; and last a log named on the command
# line.
#
#   program_test.sh [--installed] QUOREL_EXECUTABLE [EMULATOR...]
#
# With an emulator (wine), the Windows program runs with Windows paths (a drive letter
# and backslashes) in quorel.ini and in the edit box. --installed runs an installed
# program where it is, for a user whose home is a fresh folder: its settings must land
# in that user's configuration folder.
set -euo pipefail
installed=false
if [ "${1:-}" = --installed ]; then
  installed=true
  shift
fi
program=$1
shift
emulator=("$@")
# A real window, whatever platform the caller's shell names for Qt's own tests.
unset QT_QPA_PLATFORM
for tool in Xvfb openbox xdotool xprop xwininfo "${emulator[@]:0:1}"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done
executable=quorel
[ ${#emulator[@]} -eq 0 ] || executable=quorel.exe
here=$(cd "$(dirname "$0")" && pwd)
quorel=$program
# shellcheck source=tests/e2e/common.sh
source "$here/common.sh"
# shellcheck source=tests/e2e/x11.sh
source "$here/x11.sh"

# No dot in the folder names: a name typed without one gets ".txt".
work=$(mktemp -d "${TMPDIR:-/tmp}/quorel-e2e-XXXXXX")
# Under wine, a wine server that an earlier program started has its desktop on no display
# or on another one: the program must start a server of its own on ours, and whatever
# is left of it at the end goes with that server.
end_wine() {
  [ ${#emulator[@]} -eq 0 ] || wineserver -k 2>/dev/null || true
}
cleanup() {
  [ -z "${pid:-}" ] || kill "$pid" 2>/dev/null || true # a run that failed half-way
  end_wine
  x11_stop
  rm -rf "$work"
}
end_wine
x11_start
trap cleanup EXIT

mkdir "$work/logs"
if $installed; then
  export HOME=$work/home
  unset XDG_CONFIG_HOME
  run=$program
  settings=$HOME/.config/Quorel/quorel.ini
  mkdir -p "$(dirname "$settings")"
else
  # The program's folder, where it keeps quorel.ini, as a user would have it.
  mkdir "$work/program"
  cp "$program" "$work/program/$executable"
  # The windows' module, where the build makes one, goes with the program.
  module=$(dirname "$program")/quorel-windows.so
  [ ! -f "$module" ] || cp "$module" "$work/program/"
  run=$work/program/$executable
  settings=$work/program/quorel.ini
fi
cd "$work"

crlf() { printf '%s\r\n' "$@"; }
crlf "Made by hand" "<ADIF_VER:5>2.2.0 <EOH>" \
  "<CALL:4>W1AW<QSL_RCVD:1>Y<IOTA:6>eu-123<EOR>" \
  "<CALL:4>K1AB<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>" \
  "<CALL:4>K2AB<LOTW_QSL_RCVD:1>Y<IOTA:6>NA-001<EOR>" \
  "<CALL:4>K3AB<EQSL_QSL_RCVD:1>Y<IOTA:6>OC-001<EOR>" \
  "<CALL:4>K4AB<QSL_RCVD:1>N<IOTA:6>AF-004<EOR>" >logs/first.adi
# SA-010 is confirmed on 2m alone: on HF it still needs a card.
crlf "<EOH>" "<QSL_RCVD:1>Y<BAND:2>2m<IOTA:6>SA-010<EOR>" "<BAND:3>40m<IOTA:6>SA-010<EOR>" >logs/second.adi
# An invented IOTA directory: names (one in UTF-8), a deleted group, one never worked.
crlf "reference,name,status,credited_percent" "EU-005,$(printf '\xc3\x8ele Invent\xc3\xa9e'),,40.5" \
  "EU-123,Gone Rock,deleted," "NA-001,Invented Keys,,2.25" "OC-001,Made-up Atoll,," "AF-004,Pretend Islets,,75" \
  "AF-901,Never Worked Cays,,0.5" >logs/groups-list.csv
crlf "no header here" "<QSL_RCVD:1>Y<IOTA:6>SA-010<EOR>" >logs/broken.adi
crlf "[Files]" "Source=$(native_path "$work/logs/first.adi")" >"$settings"

expect_bytes() { # file, then the expected lines, each ending in CR LF
  local expected="$work/expected"
  printf '%s\r\n' "${@:2}" >"$expected"
  cmp "$1" "$expected" || { od -c "$1" | head -20 >&2; fail "$1 does not hold the expected bytes"; }
}
expect_icon() {
  xprop -id "$1" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "window $1 has no 32 x 32 icon"
}
# A box of that title comes up, takes Enter (its default button) and goes.
answer_box() { # title
  local box
  box=$(x11_wait_window "$1")
  x11_keys "$box" Return
  x11_wait_hidden "$box"
}
# The save chooser comes up and takes a name in the folder it suggests.
save_as() { # name [title]
  local chooser
  chooser=$(x11_wait_window "${2:-Save As}")
  x11_keys "$chooser" ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
}

# --- First run: Start, Details, Save to file, listing Exit, Info, Exit.
"${emulator[@]}" "$run" &
pid=$!
main=$(x11_wait_window Quorel)
expect_icon "$main"
if [ ${#emulator[@]} -gt 0 ]; then
  # The main window's frame is a single border: wine tells the window manager that it
  # may not be resized (the functions of the Motif hints lack MWM_FUNC_RESIZE, 2).
  functions=$(xprop -id "$main" _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS([^)]*) = [^,]*, *\([^,]*\),.*/\1/p')
  [ -n "$functions" ] || fail "the main window carries no Motif hints"
  (((functions & 2) == 0)) || fail "the main window has a sizing border (Motif functions $functions)"
fi
x11_keys "$main" Return # Start has the focus
answer_box Information # "IOTA statistic is ready!"
x11_keys "$main" Return # Details now has the focus
listing=$(x11_wait_window "IOTA listing")
expect_icon "$listing"
# Tab goes from control to control, filled lists too: the six other lists, Exit, then
# Save to file.
x11_keys "$listing" Tab Tab Tab Tab Tab Tab Tab Tab Return
save_as report # in the log's folder, which the chooser opens
answer_box Information # "All data saved!"
x11_keys "$listing" Tab Return # Groups..., after Save to file
groups=$(x11_wait_window "IOTA groups")
expect_icon "$groups"
x11_keys "$groups" Tab Tab Return # Export..., after the groups (which have the focus) and their QSOs
save_as groups # "first-groups.csv" is suggested beside the log
answer_box Information # "All data saved!"
x11_keys "$groups" alt+d # Directory...
chooser=$(x11_wait_window "Choose an IOTA directory")
x11_keys "$chooser" ctrl+a
xdotool type --delay 20 "$(native_path "$work/logs/groups-list.csv")"
xdotool key Return
x11_wait_hidden "$chooser"
x11_keys "$groups" alt+e # Export...: the groups now have names
save_as named-groups
answer_box Information
x11_keys "$groups" alt+m alt+l # Mark as submitted, Export claims...
save_as claims "Export claims" # "first-claims.adi" is suggested beside the log
answer_box Information
# Esc closes an open drop-down list first, as everywhere; the next one closes the window.
x11_keys "$groups" alt+b alt+Down Escape
sleep 0.5
x11_visible "$groups" || fail "Esc with the Bands list open closed the Groups window"
x11_keys "$groups" Escape
x11_wait_hidden "$groups"
x11_keys "$listing" shift+Tab shift+Tab Return # Exit, before Save to file: hides the listing
x11_wait_hidden "$listing"
x11_keys "$main" Tab Return # Info
answer_box "About QUOREL..."
x11_keys "$main" Tab Return # Exit
x11_wait_exit "$pid" || fail "the first run did not end cleanly"

expect_bytes logs/report.txt "" "" "" EU-005 EU-123 "" NA-001 "" "" ""
expect_bytes logs/groups.csv "reference,continent,status,qsos,call,qso_date,time_on,band,mode,confirmed_by" \
  "AF-004,AF,needed,1,,,,,," "EU-005,EU,confirmed,1,K1AB,,,,,card" "EU-123,EU,confirmed,1,W1AW,,,,,card" \
  "NA-001,NA,confirmed,1,K2AB,,,,,lotw" "OC-001,OC,needed,1,,,,,,"
expect_bytes logs/named-groups.csv \
  "reference,continent,name,status,qsos,call,qso_date,time_on,band,mode,confirmed_by,credited_percent" \
  "AF-004,AF,Pretend Islets,needed,1,,,,,,,75" "EU-005,EU,$(printf '\xc3\x8ele Invent\xc3\xa9e'),confirmed,1,K1AB,,,,,card,40.5" \
  "EU-123,EU,Gone Rock,confirmed,1,W1AW,,,,,card," "NA-001,NA,Invented Keys,confirmed,1,K2AB,,,,,lotw,2.25" \
  "OC-001,OC,Made-up Atoll,needed,1,,,,,,,"
# The claims, each record as the log holds it, marked as submitted, under a header of the
# program's own.
grep -q $'^<PROGRAMID:6>Quorel\r$' logs/claims.adi || fail "the claims have no header of the program's own"
tail -n 4 logs/claims.adi >"$work/claim-records"
expect_bytes "$work/claim-records" "<EOH>" "<CREDIT_SUBMITTED:4>IOTA<CALL:4>W1AW<QSL_RCVD:1>Y<IOTA:6>eu-123<EOR>" \
  "<CREDIT_SUBMITTED:4>IOTA<CALL:4>K1AB<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>" \
  "<CREDIT_SUBMITTED:4>IOTA<CALL:4>K2AB<LOTW_QSL_RCVD:1>Y<IOTA:6>NA-001<EOR>"
# The Groups window, once opened, keeps its size and columns in a section of its own,
# and the directory chosen.
head -n 2 "$settings" >"$work/files-section"
expect_bytes "$work/files-section" "[Files]" "source=$(native_path "$work/logs/first.adi")"
grep -Eq $'^size=[0-9]+,[0-9]+\r$' "$settings" || fail "the Groups window's size was not kept"
grep -Fqx "directory=$(native_path "$work/logs/groups-list.csv")"$'\r' "$settings" ||
  fail "the directory was not kept"

# --- Second run: another log (chosen with Browse), Start, save over the listing, close boxes.
"${emulator[@]}" "$run" &
pid=$!
main=$(x11_wait_window Quorel)
if [ ${#emulator[@]} -gt 0 ]; then
  # Windows' own open chooser is wine's under wine, with no title and no sign of when it
  # takes keys; the path is typed into the edit box instead, behind the three switches.
  x11_keys "$main" shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a
  xdotool type --delay 20 "$(native_path "$work/logs/second.adi")"
  x11_keys "$main" Tab Tab Tab Tab Return # Start
else
  x11_keys "$main" Tab Return # Browse
  chooser=$(x11_wait_window Open)
  x11_keys "$chooser" ctrl+a
  xdotool type --delay 20 "$work/logs/second.adi"
  xdotool key Return
  x11_wait_hidden "$chooser"
  x11_keys "$main" shift+Tab Return # Start
fi
answer_box Information
x11_keys "$main" Return # Details
listing=$(x11_wait_window "IOTA listing")
x11_keys "$listing" shift+Tab shift+Tab Return # Save to file
save_as report
answer_box Warning # Yes, the default, replaces it
answer_box Information
# A double-click on SA-010, South America's only reference, opens the Groups window.
x11_double_click "$listing" 300 230
groups=$(x11_wait_window "IOTA groups")
x11_keys "$groups" alt+b Down alt+e # Bands: HF, then Export...
save_as hf-groups
answer_box Information
x11_close_box "$groups"
x11_wait_hidden "$groups"
x11_close_box "$listing"
x11_wait_hidden "$listing"
kill -0 "$pid" || fail "closing the listing ended the program"
x11_close_box "$main"
x11_wait_exit "$pid" || fail "the second run did not end cleanly"

expect_bytes logs/report.txt "" "" "" "" "" "" SA-010 ""
# On HF the group's status and claim are those of its HF QSO, as the rows chosen.
expect_bytes logs/hf-groups.csv \
  "reference,continent,name,status,qsos,call,qso_date,time_on,band,mode,confirmed_by,credited_percent" \
  "SA-010,SA,,needed,2,,,,,,,"
head -n 2 "$settings" >"$work/files-section"
expect_bytes "$work/files-section" "[Files]" "source=$(native_path "$work/logs/second.adi")"

# --- Third run: a file without "<EOH>".
crlf "[Files]" "Source=$(native_path "$work/logs/broken.adi")" >"$settings"
"${emulator[@]}" "$run" &
pid=$!
main=$(x11_wait_window Quorel)
x11_keys "$main" Return
answer_box Error # "<EOH> not found - no valid ADIF file!"
x11_keys "$main" alt+F4 # the window manager's keyboard close
x11_wait_exit "$pid" || fail "the third run did not end cleanly"
expect_bytes "$settings" "[Files]" "source=$(native_path "$work/logs/broken.adi")"

# --- Fourth run: a log named on the command line is scanned at once and remembered.
"${emulator[@]}" "$run" "$(native_path "$work/logs/second.adi")" &
pid=$!
answer_box Information # "IOTA statistic is ready!", without a key pressed before
main=$(x11_windows Quorel)
x11_keys "$main" alt+F4
x11_wait_exit "$pid" || fail "the fourth run did not end cleanly"
expect_bytes "$settings" "[Files]" "source=$(native_path "$work/logs/second.adi")"
if $installed && [ -e "$(dirname "$program")/quorel.ini" ]; then
  fail "the installed program wrote beside itself"
fi

echo "every command of the windows worked in a real window"
