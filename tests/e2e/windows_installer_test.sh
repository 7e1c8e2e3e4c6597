#!/usr/bin/env bash
# The Windows installer under wine, in a prefix of its own: its file's version and DPI
# awareness, a silent install (/S) for every user, what it writes in the registry (Apps &
# features, the file types), the Start menu entry, an upgrade over an older Quorel walked
# page by page by keys, the installed quorel.exe opening a log through its file type in a
# real window, and a silent uninstall that leaves nothing behind but the user's settings.
#
#   windows_installer_test.sh SETUP_EXE VERSION
set -euo pipefail
setup=$(realpath "$1") version=$2
for tool in wine Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x11.sh
source "$here/x11.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/quorel-setup-XXXXXX")
export WINEPREFIX=$work/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=d"
cleanup() {
  wineserver -k 2>/dev/null || true
  x11_stop
  rm -rf "$work"
}
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# What the file's Properties show, and a sharp installer on scaled screens.
resources=$(x86_64-w64-mingw32-windres -O rc -i "$setup")
grep -q "FILEVERSION ${version//./, }" <<<"$resources" || fail "setup.exe has no file version $version"
grep -q 'VALUE "ProductName", "Quorel"' <<<"$resources" || fail "setup.exe names no product"
grep -aq '<dpiAware[^>]*>true</dpiAware>' "$setup" || fail "setup.exe declares no DPI awareness"

x11_start
trap cleanup EXIT
wineboot --init >/dev/null 2>&1
wineserver -w

# Another logger opens .adif files: Quorel is only offered for them, unless asked.
wine reg add 'HKLM\Software\Classes\.adif' /ve /d OtherLogger.Log /f >/dev/null

wine "$setup" /S
wineserver -w
program="$WINEPREFIX/drive_c/Program Files/Quorel"
[ -f "$program/quorel.exe" ] || fail "quorel.exe is not under Program Files"
[ -f "$program/quorel-setup.ico" ] || fail "the icon is not beside quorel.exe"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
[ -f "$start_menu/Quorel.lnk" ] || fail "no Start menu entry for every user"
[ ! -e "$start_menu/Quorel" ] || fail "a Start menu folder for one program"

# A value of the registry as `reg query` prints it.
value() {
  local name=(/ve)
  [ $# -lt 2 ] || name=(/v "$2")
  wine reg query "$1" "${name[@]}" 2>/dev/null | tr -d '\r' | sed -n 's/^ *[^ ]* *REG_[A-Z_]* *//p' || true
}
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorel'
[ "$(value "$uninstall" DisplayName)" = Quorel ] || fail "Apps & features has no name"
[ "$(value "$uninstall" DisplayVersion)" = "$version" ] || fail "Apps & features has no version"
[ "$(value "$uninstall" Publisher)" = "The Quorel developers" ] || fail "Apps & features has no publisher"
[ "$(value "$uninstall" DisplayIcon)" = 'C:\Program Files\Quorel\quorel-setup.ico' ] || fail "Apps & features has no icon"
size=$(value "$uninstall" EstimatedSize) # in KiB, as 0x...
((size > 10000)) || fail "Apps & features gives no size ($size)"
[ "$(value 'HKLM\Software\Classes\.adi')" = Quorel.AdifLog ] || fail ".adi files do not open with Quorel"
[ "$(value 'HKLM\Software\Classes\.adif')" = OtherLogger.Log ] || fail "Quorel took .adif files from the other logger"
wine reg query 'HKLM\Software\Classes\.adif\OpenWithProgids' /v Quorel.AdifLog >/dev/null 2>&1 ||
  fail "Quorel is not offered for .adif files"
[ "$(value 'HKLM\Software\Classes\Quorel.AdifLog\shell\open\command')" = '"C:\Program Files\Quorel\quorel.exe" "%1"' ] ||
  fail "the file type does not start quorel.exe"

# Over an older Quorel, as a user installs: the question names both versions (OK replaces
# the old one), then Welcome, the licence (Next, nothing to accept), the folder (Install)
# and Finish; no Start menu page between them.
wine reg add "$uninstall" /v DisplayVersion /d 1.0.0.0 /f >/dev/null
wine "$setup" &
setup_pid=$!
title="Quorel $version Setup"
question=$(x11_wait_window "$title")
x11_keys "$question" Return
wizard=$(x11_wait_window "$title" "$question")
for page in welcome licence folder; do
  x11_keys "$wizard" Return
  sleep 1
done
# The size is the installation's last step; the finish page follows it.
x11_until "the new version to be installed" eval '[ -n "$(value "$uninstall" EstimatedSize)" ]'
[ "$(value "$uninstall" DisplayVersion)" = "$version" ] || fail "the upgrade left another version"
sleep 1
x11_keys "$wizard" Return # Finish
x11_wait_exit "$setup_pid" || fail "the installer did not end after Finish"
wineserver -w
[ -f "$start_menu/Quorel.lnk" ] || fail "no Start menu entry after the upgrade"

# A log opened as a user opens it from the file manager: Quorel starts and scans it.
printf '%s\r\n' "<EOH>" "<QSL_RCVD:1>Y<IOTA:6>EU-005<EOR>" >"$work/station.adi"
(cd "$work" && wine start /unix "$work/station.adi")
ready=$(x11_wait_window Information)
x11_keys "$ready" Return # "IOTA statistic is ready!"
main=$(x11_wait_window Quorel)
x11_keys "$main" alt+F4
x11_until "quorel.exe to end" eval '! pgrep -f quorel.exe >/dev/null'
wineserver -w

# Program Files may be written under wine; the settings still went to the user's folder.
settings=("$WINEPREFIX"/drive_c/users/*/AppData/Roaming/Quorel/quorel.ini)
[ -f "${settings[0]}" ] || fail "the settings are not in %APPDATA%\\Quorel"
grep -q '^source=Z:.*station\.adi'$'\r''$' "${settings[0]}" || fail "the settings do not name the log opened"

wine "$program/Uninstall.exe" /S
wineserver -w
x11_until "the uninstaller to finish" eval '[ ! -e "$program/quorel.exe" ]'
[ ! -e "$program" ] || fail "left behind: $(ls -A "$program")"
[ ! -e "$start_menu/Quorel.lnk" ] || fail "the Start menu entry stayed"
[ -z "$(value "$uninstall" DisplayName)" ] || fail "Apps & features still lists Quorel"
[ -z "$(value 'HKLM\Software\Classes\Quorel.AdifLog\shell\open\command')" ] || fail "the file type stayed"
[ -z "$(value 'HKLM\Software\Classes\.adi')" ] || fail ".adi still opens with Quorel"
[ -f "${settings[0]}" ] || fail "the user's settings went with the program"
[ "$(value 'HKLM\Software\Classes\.adif')" = OtherLogger.Log ] || fail "the other logger lost .adif files"

# Asked to (the finish page's tick, or /TAKEOVER), Quorel takes .adif files over, and
# gives them back when it goes.
wine "$setup" /S /TAKEOVER
wineserver -w
[ "$(value 'HKLM\Software\Classes\.adif')" = Quorel.AdifLog ] || fail "/TAKEOVER left .adif files to the other logger"
wine "$program/Uninstall.exe" /S
wineserver -w
x11_until "the uninstaller to finish" eval '[ ! -e "$program/quorel.exe" ]'
[ "$(value 'HKLM\Software\Classes\.adif')" = OtherLogger.Log ] || fail ".adif files did not go back to the other logger"
echo "the installer installs, opens a log and goes again"
