# Sourced by the scripts that install Debian packages: sudo when not root, and apt-get.
# shellcheck shell=bash

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# apt-get, waiting as installers do when another program holds the package manager's
# lock (an unattended upgrade, a second terminal): up to ten minutes, and saying so.
apt_get() {
  local - errors status=0
  set -o pipefail
  errors=$(mktemp)
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$errors" || status=$?
  if [ "$status" -ne 0 ] && grep -q 'Could not get lock' "$errors"; then
    echo "Another program is using the package manager; waiting for it (up to 10 minutes)..."
    status=0
    # apt says so again every second; once is enough.
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$errors" |
      { grep -v "^Waiting for cache lock" || true; } || status=$?
  fi
  grep -v "^Waiting for cache lock" "$errors" >&2 || true
  rm -f "$errors"
  return "$status"
}
