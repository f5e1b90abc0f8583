# Sourced by the web scripts: where the web build keeps its cache, and an
# emscripten that builds its system libraries there instead of in the
# read-only folder of Debian's package.
cache=${SUDOKU_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sudoku-web}
export EM_CACHE=${EM_CACHE:-$cache/emscripten}
# Debian's configuration freezes the cache it ships; ours may grow.
export EM_FROZEN_CACHE=""
mkdir -p "$cache"
# Debian ships the common system libraries prebuilt: they seed the cache once.
# The copy is made aside and moved in whole, so a build running beside this
# one never sees half of it.
if [ ! -f "$EM_CACHE/sysroot_install.stamp" ] && [ -d /usr/share/emscripten/cache/sysroot ]; then
  seed=$(mktemp -d "$cache/emscripten-seed.XXXXXX")
  cp -a /usr/share/emscripten/cache/. "$seed/"
  rm -f "$seed/cache.lock"
  rmdir "$EM_CACHE" 2>/dev/null || true
  mv -T "$seed" "$EM_CACHE" 2>/dev/null || rm -rf "$seed"
fi
# emscripten's JS tools need Debian's node modules (node-acorn); a node from
# elsewhere does not look in Debian's folder by itself.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
