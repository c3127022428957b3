#!/usr/bin/env bash
# Builds the fuzz targets and runs each for SECONDS seconds (default 60), with the
# saved corpus as seed and the vocabulary as dictionary. New findings are written
# to fuzz/findings/; copy each into fuzz/corpus/<kind>/ once fixed, so that the
# test suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
mkdir -p fuzz/findings
for target in build/fuzz/fuzz/*Fuzz; do
  name=$(basename "$target")
  case "$name" in
    PartDataReaderFuzz) corpus=fuzz/corpus/part-data ;;
    AssemblyReferenceReaderFuzz | AssemblyInstanceReaderFuzz)
      corpus=fuzz/corpus/assembly-visualization ;;
    *) corpus=fuzz/corpus/$(echo "${name%ReaderFuzz}" | tr '[:upper:]' '[:lower:]') ;;
  esac
  work=$(mktemp -d)
  echo "== $name for ${seconds}s" >&2
  "$target" "$work" "$corpus" -dict=fuzz/vocabulary.dict -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix=fuzz/findings/"$name"- -print_final_stats=1
  rm -rf "$work"
done
