#!/usr/bin/env bash
# Unpacks Debian's PyQSO package into the cache folder, once, and prints the folder that
# holds its Python modules: the tests read the claims with its ADIF reader, a real
# logger's, which needs nothing but Python. Unpacked rather than installed: the logger's
# windows would bring GTK and matplotlib along.
#
#   QUOREL_CACHE   where it is kept (~/.cache/quorel)
set -euo pipefail
exec 3>&1 1>&2 # the folder alone goes to standard output
source "$(dirname "$0")/apt.sh"
home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
cache=${QUOREL_CACHE:-${XDG_CACHE_HOME:-$home/.cache}/quorel}
mkdir -p "$cache"

version=$(apt-cache policy pyqso 2>/dev/null | sed -n 's/^ *Candidate: //p')
if [ -z "$version" ] || [ "$version" = "(none)" ]; then
  apt_get update -qq
  version=$(apt-cache policy pyqso | sed -n 's/^ *Candidate: //p')
fi
dest=$cache/pyqso-$version
if [ ! -f "$dest/usr/lib/python3/dist-packages/pyqso/adif.py" ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  chmod 777 "$work" # apt fetches as its own user where it can
  (cd "$work" && apt-get download -q "pyqso=$version" >/dev/null)
  rm -rf "$dest" "$dest.partial"
  dpkg-deb -x "$work"/pyqso_*.deb "$dest.partial"
  mv "$dest.partial" "$dest"
fi
echo "$dest/usr/lib/python3/dist-packages" >&3
