#!/usr/bin/env bash
# Builds the C libraries of the web build (SDL2, FreeType, HarfBuzz, SDL2_ttf,
# SDL2_image, SDL2_mixer, SQLite) for WebAssembly from Debian's own source
# packages, with Debian's emscripten, into a cache outside the clone.
#
# The sources come through a private apt configuration (a sources list, a
# lists folder and a download folder inside the cache), so the system's apt
# setup is never touched. The install folder is keyed by the source versions
# and by this script's own contents: a second run finds it and returns at once.
#
# Prints the install prefix on its last line. Needs: emscripten, dpkg-dev,
# tcl (SQLite makes its single-file source with tclsh), a host C compiler,
# cmake, make and network access to deb.debian.org (or a filled cache).
#
# SUDOKU_WEB_CACHE moves the cache (default ${XDG_CACHE_HOME:-~/.cache}/sudoku-web).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${SUDOKU_JOBS:-$(nproc 2>/dev/null || echo 2)}
source "$root/scripts/web-env.sh"

# Source package names and the flags of the build each gets.
PACKAGES=(libsdl2 freetype harfbuzz libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3)

log() { echo "web-deps: $*" >&2; }
fail() { echo "web-deps: $*" >&2; exit 1; }

# One build of the libraries at a time (another clone may share the cache).
exec 9>"$cache/web-deps.lock"
flock 9

for tool in emcmake emcc emar dpkg-source tclsh cc cmake make; do
  command -v "$tool" >/dev/null 2>&1 || fail "'$tool' is missing (scripts/install-web-deps.sh installs it)"
done

# --- Debian sources through a private apt configuration ---------------------
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts" "$apt_dir/cache/archives/partial"
cat > "$apt_dir/sources.list" <<'EOF'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security bookworm-security main
EOF
APT=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
     -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1")

script_hash=$(sha256sum "$0" | cut -c1-12)
if ! apt-get "${APT[@]}" update -qq >"$apt_dir/update.log" 2>&1; then
  # Offline: a build of this script made earlier still serves.
  found=$(for d in "$cache"/libs-*-"$script_hash"; do [ -f "$d/.complete" ] && echo "$d"; done | tail -1 || true)
  [ -n "$found" ] || fail "apt-get update failed (see $apt_dir/update.log) and no earlier build is cached"
  log "apt-get update failed; using the cached $found"
  echo "$found"
  exit 0
fi

newest_version() {
  apt-cache "${APT[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -1
}
declare -A version
key_text=""
for package in "${PACKAGES[@]}"; do
  version[$package]=$(newest_version "$package")
  [ -n "${version[$package]}" ] || fail "no Debian source package '$package' found"
  key_text+="$package=${version[$package]} "
done
key=$(echo "$key_text" | sha256sum | cut -c1-12)
prefix="$cache/libs-$key-$script_hash"
if [ -f "$prefix/.complete" ]; then
  log "cached: $prefix"
  echo "$prefix"
  exit 0
fi

log "building into $prefix ($key_text)"
work="$cache/work-$key-$script_hash"
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$prefix"
(
  cd "$work/src"
  for package in "${PACKAGES[@]}"; do
    apt-get "${APT[@]}" source -qq "$package=${version[$package]}" >"$work/source-$package.log" 2>&1 ||
      { cat "$work/source-$package.log" >&2; exit 1; }
  done
)
source_dir() { find "$work/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

# The emscripten toolchain looks for packages in its own sysroot only; the
# prefix is added as a second root so the libraries find each other.
CMAKE_COMMON=(-G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2")

cmake_build() {
  local name=$1 dir=$2
  shift 2
  log "$name"
  emcmake cmake -S "$dir" -B "$work/build-$name" "${CMAKE_COMMON[@]}" "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    { tail -40 "$work/$name.log" >&2; fail "$name did not build (log: $work/$name.log)"; }
}

# No threads: a page without cross-origin isolation has no shared memory.
cmake_build sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF
cmake_build freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build harfbuzz "$(source_dir harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
  -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF
cmake_build sdl2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
  -DSDL2TTF_SAMPLES=OFF
# The game draws SVG and PNG (stb_image's built-in reader) and saves no PNG here.
cmake_build sdl2_image "$(source_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# Our sounds are WAV clips: every other format stays out.
cmake_build sdl2_mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= \
  -DSDL2MIXER_WAVE=ON

# SQLite: the single-file source is made by its own host tools, then compiled
# for the web. One thread; an exclusive lock (one tab owns the store) keeps the
# WAL index in memory instead of a shared-memory file, which a browser lacks.
log "sqlite3"
sqlite_src=$(source_dir sqlite3)
mkdir -p "$work/build-sqlite3"
(
  cd "$work/build-sqlite3"
  "$sqlite_src/configure" --disable-tcl >"$work/sqlite3.log" 2>&1
  make -j "$jobs" sqlite3.c >>"$work/sqlite3.log" 2>&1
  emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_LOCKING_MODE=1 -DSQLITE_DEFAULT_MEMSTATUS=0 >>"$work/sqlite3.log" 2>&1
  emar rcs libsqlite3.a sqlite3.o
  mkdir -p "$prefix/lib" "$prefix/include"
  cp libsqlite3.a "$prefix/lib/"
  cp sqlite3.h "$sqlite_src/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null || cp sqlite3.h "$prefix/include/"
) || { tail -40 "$work/sqlite3.log" >&2; fail "sqlite3 did not build (log: $work/sqlite3.log)"; }

echo "$key_text" > "$prefix/VERSIONS"
touch "$prefix/.complete"
# Older builds (other versions or another script) only take disk now.
for old in "$cache"/libs-*; do
  [ "$old" = "$prefix" ] || rm -rf "$old"
done
rm -rf "$work" "$cache"/work-*
log "done: $prefix"
echo "$prefix"
