# Sourced by the web scripts: where the web build keeps its cache, and an
# emscripten that builds its system libraries there instead of in the
# read-only folder of Debian's package.
cache=${SUDOKU_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sudoku-web}
export EM_CACHE=${EM_CACHE:-$cache/emscripten}
# Debian's configuration freezes the cache it ships; ours may grow.
export EM_FROZEN_CACHE=""
mkdir -p "$cache" "$EM_CACHE"
# Debian ships the common system libraries prebuilt: they seed the cache once.
if [ ! -f "$EM_CACHE/sysroot_install.stamp" ] && [ -d /usr/share/emscripten/cache/sysroot ]; then
  cp -a /usr/share/emscripten/cache/. "$EM_CACHE/"
  rm -f "$EM_CACHE/cache.lock"
fi
# emscripten's JS tools need Debian's node modules (node-acorn); a node from
# elsewhere does not look in Debian's folder by itself.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
