#!/bin/sh
# Builds the benchmarks in release mode and runs every side-by-side comparison
# and the Google Benchmark cases. Files are written to $KVOXML_BENCH_DIR (default
# /tmp); KVOXML_BENCH_REPETITIONS sets the timed runs per side.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVOXML_BUILD_BENCH=ON \
  -DKVOXML_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j4 >/dev/null
status=0
for program in CompareMeshWrite CompareMeshRead CompareRoundtrip ComparePartData CompareSceneGraph \
               CompareDiff CompareHostileText CompareCheckJobs; do
  echo "== $program"
  "$build/bench/$program" || status=1
done
if [ -d "$build/python/kvoxml" ]; then
  echo "== Python read (python_mesh_read.py)"
  PYTHONPATH="$build/python" /usr/bin/python3 "$root/bench/python_mesh_read.py" \
    "$build/bench/MeshReadForPython" "${KVOXML_BENCH_DIR:-/tmp}/kvoxml-bench-python-read.xml" || status=1
fi
echo "== Google Benchmark cases"
"$build/bench/kvoxml_benchmarks" "$@"
"$build/bench/kvoxml_bench" "$@"
exit $status
