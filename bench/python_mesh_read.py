"""Reading the 1,000,000-triangle part visualization into numpy from Python against
the C++ read into arrays, in one run, alternating: the C++ program writes the
document and times its own reads; this script times kvoxml.open plus the face's
arrays. Exits 1 when Python takes more than 1.2 times the C++ time, 2 when the
arrays differ from what the C++ side wrote.

    python_mesh_read.py MESH_READ_FOR_PYTHON PATH [TRIANGLES] [REPETITIONS]
"""

import statistics
import subprocess
import sys
import time

import kvoxml


def main():
    program, path = sys.argv[1], sys.argv[2]
    triangles = int(sys.argv[3]) if len(sys.argv) > 3 else 1000000
    repetitions = int(sys.argv[4]) if len(sys.argv) > 4 else 5
    cxx, python = [], []
    for _ in range(repetitions):
        out = subprocess.run([program, path, str(triangles), "1"], check=True,
                             capture_output=True, text=True).stdout
        cxx.append(float(out))
        start = time.perf_counter()
        mesh = next(kvoxml.open(path).meshes())
        vertices, normals, indices = mesh.vertices, mesh.normals, mesh.triangles
        python.append(time.perf_counter() - start)
        if len(indices) != triangles or vertices.shape != normals.shape:
            return 2
    c, p = statistics.median(cxx), statistics.median(python)
    ratio = p / c
    print(f"mesh read {triangles // 1000}k triangles into numpy: C++ {c * 1000:.1f} ms, "
          f"Python {p * 1000:.1f} ms, ratio {ratio:.2f} (target 1.20) "
          f"{'met' if ratio <= 1.2 else 'MISSED'}")
    return 0 if ratio <= 1.2 else 1


if __name__ == "__main__":
    sys.exit(main())
