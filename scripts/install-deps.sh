#!/usr/bin/env bash
# Installs what building and testing kvoxml needs on a Debian 12 machine, and a
# locale with a decimal comma for the locale tests, and clang with its sanitizer and
# fuzzer runtimes for the fuzz targets. Does nothing when all is there.
set -euo pipefail

packages=(g++ cmake ninja-build libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev
          libcli11-dev nlohmann-json3-dev robin-map-dev libtinygltf-dev locales clang libclang-rt-14-dev
          pkgconf chromium npm pybind11-dev python3-dev python3-numpy python3-pytest python3-dask
          python3-distributed
          libxml2-utils libxml2-dev help2man)
missing=()
for p in "${packages[@]}"; do
  # A Node.js from elsewhere brings its own npm, which Debian's npm package conflicts with.
  if [ "$p" = npm ] && command -v npm >/dev/null; then continue; fi
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "Generating the de_DE.UTF-8 locale" >&2
  $sudo sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi
