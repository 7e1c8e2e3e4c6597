#!/usr/bin/env bash
# Makes the Debian package from the release build, checks its desktop files and lintian's
# verdict, installs it, checks its manual page, runs the installed program in a real
# window as an ordinary user, and removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

source scripts/apt.sh

echo "== the desktop entry and the software centre's description"
desktop-file-validate packaging/linux/org.quorel.Quorel.desktop
appstreamcli validate --no-net build/release/packaging/linux/org.quorel.Quorel.metainfo.xml

echo "== the package"
rm -f dist/quorel_*.deb
(cd build/release && cpack)
package=$(ls dist/quorel_*.deb)
dpkg-deb --info "$package" | sed -n 's/^ \(Depends\|Version\):/  \1:/p'
lintian --pedantic --fail-on error,warning "$package"

echo "== installed, run by an ordinary user, removed"
remove() { apt_get remove -y -qq quorel >/dev/null || true; }
trap remove EXIT
# Without what Qt recommends (the GTK theme integration), as the README suggests.
apt_get install -y -qq --no-install-recommends "./$package" >/dev/null
[ "$(quorel --version)" = "Quorel $(dpkg-deb --field "$package" Version)" ]
[ -f /usr/share/icons/hicolor/scalable/apps/org.quorel.Quorel.svg ] # sharp at any size
# The manual page names every option that --help names.
manual=$(zcat /usr/share/man/man1/quorel.1.gz)
for option in $(quorel --help | grep -o -- '--[a-z]*' | sort -u); do
  grep -qF -- "\-\-${option#--}" <<<"$manual" || { echo "the manual page lacks $option" >&2; exit 1; }
done
! command -v man >/dev/null || man -P cat quorel | grep -q 'quorel --report'
# The file type is known once installed (its globs match in any letter case).
grep -qx '[0-9]*:application/x-adif:\*\.adi' /usr/share/mime/globs2
grep -qx '[0-9]*:application/x-adif:\*\.adif' /usr/share/mime/globs2
# The ordinary user may not be able to read this clone: the test runs from a copy.
user=()
[ "$(id -u)" -ne 0 ] || user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
scripts=$(mktemp -d)
cp tests/e2e/program_test.sh tests/e2e/common.sh tests/e2e/x11.sh "$scripts/"
chmod -R a+rX "$scripts"
(cd / && "${user[@]}" bash "$scripts/program_test.sh" --installed /usr/bin/quorel)
rm -rf "$scripts"
remove
trap - EXIT
if dpkg-query -W -f='${Status}' quorel 2>/dev/null | grep -q 'install ok installed'; then
  echo "the package is still installed" >&2
  exit 1
fi
echo "the package installs, runs and goes again"
