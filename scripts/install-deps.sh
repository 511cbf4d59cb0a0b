#!/bin/sh
# Installs what a fresh Debian 12 machine lacks for building and testing the
# modules. Installs nothing when everything is already there.
# Usage: install-deps.sh [--paint]   (--paint adds Cairo and a font)
set -eu
packages="g++-mingw-w64-i686 binutils-mingw-w64-i686 wine wine32:i386 g++-multilib cmake ninja-build googletest libgtest-dev python3 file"
if [ "${1:-}" = "--paint" ]; then
  packages="$packages libcairo2-dev fonts-dejavu-core"
fi
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo
dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
