#!/bin/sh
# Installs the Debian packages that a goal of the Makefile needs and this machine lacks.
set -eu

play="g++ make cmake ninja-build pkg-config libsdl2-dev libsdl2-mixer-dev libcairo2-dev libfreetype-dev
      libsimpleini-dev flite fonts-league-spartan"
test="$play libgtest-dev libgmock-dev libbenchmark-dev clang-format xvfb xauth xdotool libx11-dev openbox"

case "${1:-}" in
    play) needed=$play ;;
    test) needed=$test ;;
    format) needed=clang-format ;;
    tidy) needed="$test clang-tidy" ;;
    *) echo "usage: $0 play|test|format|tidy" >&2; exit 2 ;;
esac

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "Nothing is installed for you on this system. The build needs its equivalents of these Debian packages:"
    printf '    %s\n' $needed
    exit 0
fi

missing=
for package in $needed; do
    dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
        missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing the missing packages:$missing"
as_root=
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "There is no sudo here. As root, run: apt-get install$missing" >&2; exit 1; }
    as_root=sudo
fi
# One unreachable source fails the update, although the others may well have all that is needed.
$as_root apt-get update -qq || true
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
