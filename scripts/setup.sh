#!/usr/bin/env bash
# Installs the Debian packages the build needs, and any named as arguments, only those
# that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev               # the windows
  nlohmann-json3-dev         # reads IOTA directories written as JSON
  clang libclang-rt-14-dev   # sanitizers and libFuzzer
  clang-format               # the format check
  locales                    # tr_TR.UTF-8 for the locale run of the engine tests
  g++-mingw-w64-x86-64-posix # the Windows program, built by scripts/windows.sh
  xvfb openbox xdotool x11-utils # the program in a real window, on a virtual display
  dpkg-dev desktop-file-utils appstream shared-mime-info lintian # the Debian package and its checks
  python3-minimal            # reads the report's CSV as spreadsheet scripts do
  cqrlog-data                # a real IOTA directory (its iota.tbl), read by the tests
  "$@"                       # whatever the calling script needs besides
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

source "$(dirname "$0")/apt.sh"

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt_get update
  apt_get install -y "${missing[@]}"
fi

# Case changes must not follow the locale: the engine tests run once under Turkish rules too.
if ! locale -a 2>/dev/null | grep -qi '^tr_TR\.utf-\?8$'; then
  "${sudo_cmd[@]}" sed -i 's/^# *\(tr_TR.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^tr_TR.UTF-8 UTF-8' /etc/locale.gen || echo 'tr_TR.UTF-8 UTF-8' | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
  "${sudo_cmd[@]}" locale-gen
fi
