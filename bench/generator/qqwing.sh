# Sourced by the bench scripts: finds qqwing, the Debian package the generator figures are
# measured against, and installs it when it is missing (as root or through sudo).
qqwing=$(command -v qqwing || true)
[ -n "$qqwing" ] || [ ! -x /usr/games/qqwing ] || qqwing=/usr/games/qqwing
if [ -z "$qqwing" ]; then
  echo "installing qqwing (Debian package) to measure against" >&2
  if [ "$(id -u)" = 0 ]; then apt-get install -y qqwing >&2; else sudo apt-get install -y qqwing >&2; fi
  qqwing=$(command -v qqwing || echo /usr/games/qqwing)
fi
