#!/usr/bin/env bash
# Builds Qt and GoogleTest for mingw-w64 from Debian's own sources, once: they are kept in
# a cache folder outside the clone, named after everything that makes them. Nothing is
# downloaded but Debian's packages and source packages, checked by apt. What the Windows
# preset needs to find them is written on standard output, as shell assignments:
#
#   eval "$(bash scripts/windows-toolchain.sh)"
#
#   QUOREL_CACHE   where the built Qt and GoogleTest are kept (~/.cache/quorel)
set -euo pipefail
exec 3>&1 1>&2 # the assignments alone go to standard output
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/setup.sh dpkg-dev googletest

home=${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}
cache=${QUOREL_CACHE:-${XDG_CACHE_HOME:-$home/.cache}/quorel}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
mkdir -p "$cache"

# A cached build is named after everything that makes it: the source version, the
# options, the compiler and the toolchain file. Another value builds afresh.
cache_key() {
  { printf '%s\n' "$@"; x86_64-w64-mingw32-g++-posix --version | head -n 1; cat "$toolchain"; } |
    sha256sum | cut -c 1-12
}

# Builds into a temporary folder and moves it into place only when complete, so an
# interrupted build is never taken for a finished one. Its work folder stays until then:
# a run that breaks off goes on where it stopped the next time, from this clone or
# another. The work folder's CMake caches name a copy of the toolchain file kept inside
# it, not this clone's (CI clones afresh every run); a work folder whose configuration
# fails all the same is started afresh.
build_cached() { # folder, builder function
  local dest=$1 work=$1.work
  if [ ! -d "$dest" ]; then
    rm -rf "$dest.partial"
    mkdir -p "$work"
    cp "$toolchain" "$work/toolchain.cmake"
    if ! "$2" "$dest.partial" "$work"; then
      [ -e "$work/configured" ] && exit 1 # the build itself failed: say so, keep the work
      echo "== the work folder $work could not be configured again: starting it afresh"
      rm -rf "$work" "$dest.partial"
      mkdir -p "$work"
      cp "$toolchain" "$work/toolchain.cmake"
      "$2" "$dest.partial" "$work"
    fi
    mv "$dest.partial" "$dest"
    rm -rf "$work"
  fi
}

qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  # Only Core, Gui, Widgets and Test: what Quorel and its tests use.
  -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF
  -DFEATURE_icu=OFF
  # Nor what those modules hold beside what Quorel shows: it sets the Windows style
  # itself, draws its chart with QPainter and shows no rich documents.
  -DFEATURE_style_windowsvista=OFF -DFEATURE_style_stylesheet=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_graphicseffect=OFF
  -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_dial=OFF
  -DFEATURE_lcdnumber=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
  -DFEATURE_toolbox=OFF -DFEATURE_fontcombobox=OFF -DFEATURE_fontdialog=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_wizard=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_undoview=OFF -DFEATURE_undogroup=OFF -DFEATURE_undostack=OFF -DFEATURE_undocommand=OFF
  -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF -DFEATURE_commandlinkbutton=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_errormessage=OFF
  -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textodfwriter=OFF
  -DFEATURE_pdf=OFF -DFEATURE_movie=OFF -DFEATURE_systemtrayicon=OFF
  -DFEATURE_imageformat_ppm=OFF -DFEATURE_imageformat_xbm=OFF
  # Debian's source leaves out wintab.h, which tablet support needs.
  -DFEATURE_tabletevent=OFF
  # Without Direct2D the windows platform plugin links only with DirectWrite 3 off too.
  -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
  # Qt's own FreeType: the offscreen platform that the window tests run on needs it.
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
)

fetch_debian_source() { # package, version, folder to unpack into, work folder
  # A private apt configuration names the source archives, so the system's is not
  # touched; apt checks the signed index and each file's hash, dpkg-source the rest.
  local apt=$4/apt
  mkdir -p "$apt/lists/partial" "$apt/sources.d" "$apt/get"
  : >"$apt/sources.list"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.d/$(basename "$f")"
  done
  [ -f /etc/apt/sources.list ] && sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt/sources.list"
  local opts=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.d"
    -o Dir::State::Lists="$apt/lists" -o Debug::NoDropPrivs=true -o APT::Sandbox::User=root)
  apt-get "${opts[@]}" update -qq
  (cd "$apt/get" && apt-get "${opts[@]}" source --download-only -qq "$1=$2")
  rm -rf "$3.partial"
  dpkg-source -x "$apt/get/$1_${2#*:}.dsc" "$3.partial" >/dev/null
  mv "$3.partial" "$3"
}

build_qt() { # install folder, work folder
  local src=$2/qtbase
  [ -d "$src" ] || fetch_debian_source qt6-base "$qt_version" "$src" "$2" || return 1
  rm -f "$2/configured"
  cmake -S "$src" -B "$2/build" -G Ninja "${qt_options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$2/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$1" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/"$(gcc -print-multiarch)"/cmake || return 1
  touch "$2/configured"
  cmake --build "$2/build" || return 1
  cmake --install "$2/build" || return 1
  # What the zip must carry about Qt: its licence, and the authors and licences of
  # every part of it.
  cp "$src/LICENSES/LGPL-3.0-only.txt" "$src/debian/copyright" "$1/"
}

gtest_version=$(dpkg-query -W -f='${Version}' googletest)
build_gtest() { # install folder, work folder
  rm -f "$2/configured"
  cmake -S /usr/src/googletest -B "$2/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$2/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$1" -DBUILD_GMOCK=OFF || return 1
  touch "$2/configured"
  cmake --build "$2/build" || return 1
  cmake --install "$2/build"
}

qt=$cache/qt6-base-$qt_version-mingw-$(cache_key "$qt_version" "${qt_options[@]}")
gtest=$cache/googletest-$gtest_version-mingw-$(cache_key "$gtest_version")
echo "== Qt for Windows in $qt"
build_cached "$qt" build_qt
echo "== GoogleTest for Windows in $gtest"
build_cached "$gtest" build_gtest

echo "export QUOREL_WINDOWS_QT=$qt QUOREL_WINDOWS_GTEST=$gtest QUOREL_QT_SOURCE_VERSION=$qt_version" >&3
