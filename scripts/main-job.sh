#!/usr/bin/env bash
# The library's main job: build, write one document of every kind from the sample
# data, and summarise each document written.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
out="${1:-out/samples}"
build/default/tools/kvoxml sample "$out" | while read -r file; do
  build/default/tools/kvoxml info "$file"
  echo
done
