#!/usr/bin/env bash
# Builds the fuzz targets and runs each for SECONDS seconds (default 60), with the
# saved corpus as seed and the vocabulary as dictionary:
#   fuzz/run.sh [SECONDS] [TARGET...]
# Without targets every *Fuzz target runs. Each target runs to its end even when an
# earlier one found something; the script fails when any did. New findings are
# written to fuzz/findings/; copy each into fuzz/corpus/<kind>/ once fixed, so that
# the test suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# The corpus folder of a target.
corpus_of() {
  case "$1" in
    PartDataReaderFuzz) echo fuzz/corpus/part-data ;;
    PolicyExchangeReaderFuzz) echo fuzz/corpus/policy-exchange ;;
    VisualizationReaderFuzz | StreamedWriterFuzz) echo fuzz/corpus/visualization ;;
    AssemblyReferenceReaderFuzz | AssemblyInstanceReaderFuzz) echo fuzz/corpus/assembly-visualization ;;
    *) echo "no corpus folder is known for $1" >&2; return 1 ;;
  esac
}

targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
  for target in build/fuzz/fuzz/*Fuzz; do targets+=("$(basename "$target")"); done
fi

mkdir -p fuzz/findings
failed=()
for name in "${targets[@]}"; do
  corpus=$(corpus_of "$name")
  work=$(mktemp -d)
  log=fuzz/findings/"$name".log
  echo "== $name for ${seconds}s (log: $log)"
  # The run's own corpus grows in a scratch folder; the saved corpus only seeds it.
  if build/fuzz/fuzz/"$name" "$work" "$corpus" -dict=fuzz/vocabulary.dict \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
      -artifact_prefix=fuzz/findings/"$name"- -print_final_stats=1 >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^Done ' "$log" || true
  else
    failed+=("$name")
    tail -n 60 "$log"
  fi
  rm -rf "$work"
done
passed=$((${#targets[@]} - ${#failed[@]}))
if [ "${#failed[@]}" -gt 0 ]; then
  echo "findings from: ${failed[*]} (inputs in fuzz/findings/)"
fi
echo "fuzz: $passed passed, ${#failed[@]} failed"
[ "${#failed[@]}" -eq 0 ]
