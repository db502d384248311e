#!/usr/bin/env bash
# Installs the Debian packages of packages.txt that are missing. Needs root or sudo.
# --arm64: also those of packages-arm64.txt, adding arm64 to dpkg's architectures first when it is not there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
lists=("$here/packages.txt")
arm64=false
for arg in "$@"; do
    case "$arg" in
        --arm64) arm64=true; lists+=("$here/packages-arm64.txt") ;;
        *) echo "usage: scripts/ensure-packages.sh [--arm64]" >&2; exit 2 ;;
    esac
done
mapfile -t wanted < <(grep -h -v -E '^\s*(#|$)' "${lists[@]}")
missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if $arm64 && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "Adding arm64 to dpkg's architectures"
    $sudo dpkg --add-architecture arm64
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
