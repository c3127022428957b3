import json
import os
import struct
import subprocess
import threading
import time

import numpy as np
import pytest

import kvoxml


def read_dump(path):
    """The faces the C++ reader restored, from kvoxml_visualization_dump."""
    data = open(path, "rb").read()
    at = 0
    faces = []

    def ints(n):
        nonlocal at
        values = struct.unpack_from(f"<{n}i", data, at)
        at += 4 * n
        return values

    while at < len(data):
        nv, nn, np_ = ints(3)
        vertices = np.frombuffer(data, np.float32, 3 * nv, at).reshape(nv, 3)
        at += 12 * nv
        normals = np.frombuffer(data, np.float32, 3 * nn, at).reshape(nn, 3)
        at += 12 * nn
        polygons = []
        for _ in range(np_):
            form, count = ints(2)
            polygons.append((form, ints(count)))
        faces.append((vertices, normals, polygons))
    return faces


def triangles_of(polygons):
    """Triangle lists, strips (every other one turned) and fans as index triples."""
    out = []
    for form, v in polygons:
        if form == 1:
            out += [v[i:i + 3] for i in range(0, len(v) - 2, 3)]
        elif form == 2:
            out += [(v[i], v[i + 1], v[i + 2]) if i % 2 == 0 else (v[i + 1], v[i], v[i + 2])
                    for i in range(len(v) - 2)]
        elif form == 3:
            out += [(v[0], v[i], v[i + 1]) for i in range(1, len(v) - 1)]
    return np.array(out, dtype=np.int32).reshape(-1, 3)


def test_every_sample_kind_opens_with_the_summary_of_the_command(samples, command):
    folder, written = samples
    kinds = set()
    for path in written:
        document = kvoxml.open(path)
        kinds.add(document.kind)
        expected = json.loads(subprocess.run([command, "info", "--json", path], check=True,
                                             capture_output=True, text=True).stdout)
        assert document.info() == expected
        assert document.info()["kind"] == document.kind
    assert kinds == set(kvoxml.kinds())


def test_documents_with_a_reader_check_roundtrip_and_compare_equal(samples, tmp_path):
    folder, written = samples
    checked = 0
    for path in written:
        document = kvoxml.open(path)
        # Every kind is checked; those without a reader for their structure.
        assert document.check() == []
        out = tmp_path / os.path.basename(path)
        try:
            warnings = document.roundtrip(out)
        except kvoxml.Error as error:
            assert "no reader" in error.message
            continue
        checked += 1
        assert warnings == []
        again = kvoxml.open(out)
        assert again.kind == document.kind and again.check() == []
    assert checked >= 3


def test_meshes_equal_the_cxx_reader_bit_for_bit(samples, tmp_path):
    folder, _ = samples
    for name in ("part-visualization.xml", "part-visualization-dump.xml"):
        path = folder / name
        dump = tmp_path / (name + ".bin")
        subprocess.run([os.environ["KVOXML_VISUALIZATION_DUMP"], str(path), str(dump)], check=True)
        reference = read_dump(dump)
        meshes = list(kvoxml.open(path).meshes())
        assert len(meshes) == len(reference) > 0
        for mesh, (vertices, normals, polygons) in zip(meshes, reference):
            assert mesh.vertices.dtype == np.float32 and mesh.normals.dtype == np.float32
            assert mesh.triangles.dtype == np.int32 and mesh.triangles.shape[1:] == (3,)
            # An edge-loop face's loop points follow its own vertices.
            assert mesh.vertices[:len(vertices)].tobytes() == vertices.tobytes()
            assert mesh.normals[:len(normals)].tobytes() == normals.tobytes()
            listed = triangles_of(polygons)
            assert np.array_equal(mesh.triangles[:len(listed)], listed)
            # Face.2 is the sample's one edge-loop face (which the plain reader the
            # dump uses restores without its loops).
            grown = (len(mesh.vertices) > len(vertices), len(mesh.triangles) > len(listed))
            assert grown == ((True, True) if mesh.identifier == "Face.2" else (False, False))
            assert not mesh.vertices.flags.writeable


def test_arrays_outlive_the_document_object(samples):
    folder, _ = samples
    first = next(kvoxml.open(folder / "part-visualization.xml").meshes())
    copy = first.vertices.copy()
    for _ in range(3):  # other documents take the freed memory if it were freed
        list(kvoxml.open(folder / "part-visualization.xml").meshes())
    assert first.vertices.tobytes() == copy.tobytes()


def test_written_visualization_reads_back_equal(tmp_path):
    rng = np.random.default_rng(7)
    vertices = rng.standard_normal((50, 3)).astype(np.float32)
    vertices[0] = [np.float32(0.1), np.float32(1e-38), np.float32(-3.4028235e38)]
    normals = rng.standard_normal((50, 3)).astype(np.float32)
    triangles = rng.integers(0, 50, (40, 3)).astype(np.int32)
    placement = (np.array([[0, -1, 0], [1, 0, 0], [0, 0, 1]], np.float32),
                 np.array([1.5, -2.25, 3.0], np.float32))
    meshes = [
        kvoxml.Mesh(vertices, normals, triangles, identifier="Face.A", colour=(1, 2, 65535),
                    placement=placement),
        {"vertices": vertices[:3], "normals": normals[:3], "triangles": [[0, 1, 2]],
         "colour": (10, 20, 30, 40)},
    ]
    path = tmp_path / "written.xml"
    kvoxml.write_visualization(path, meshes)
    document = kvoxml.open(path)
    assert document.kind == "part-visualization" and document.check() == []
    back = list(document.meshes())
    assert len(back) == 2
    assert back[0].vertices.tobytes() == vertices.tobytes()
    assert back[0].normals.tobytes() == normals.tobytes()
    assert np.array_equal(back[0].triangles, triangles)
    assert back[0].identifier == "Face.A" and back[0].colour == (1, 2, 65535)
    assert np.array_equal(back[0].placement[0], placement[0])
    assert np.array_equal(back[0].placement[1], placement[1])
    assert back[1].colour == (10, 20, 30, 40) and back[1].placement is None


@pytest.mark.parametrize("content, code, meaning", [
    (None, 0x1000002, "cannot read or write the file"),
    ("<Visu><VisuData>", 0x1000003, "not a complete XML document"),
    ("<Other/>", 0x1000001, None),
])
def test_errors_carry_code_meaning_and_place(tmp_path, content, code, meaning):
    path = tmp_path / "bad.xml"
    if content is not None:
        path.write_text(content)
    with pytest.raises(kvoxml.Error) as raised:
        kvoxml.open(path)
    error = raised.value
    assert error.code == code and error.file == str(path)
    assert error.meaning and (meaning is None or error.meaning == meaning)
    assert str(path) in error.place and str(path) in str(error)


def test_bad_input_to_the_writer_is_an_error_naming_the_mesh(tmp_path):
    path = tmp_path / "never.xml"
    good = np.zeros((3, 3), np.float32)
    with pytest.raises(kvoxml.Error) as raised:
        kvoxml.write_visualization(path, [{"vertices": good, "normals": good,
                                           "triangles": [[0, 1, 2]]},
                                          {"vertices": np.zeros((4, 2)), "normals": good,
                                           "triangles": [[0, 1, 2]]}])
    assert raised.value.element == "mesh 1"
    assert not path.exists()


def test_diff_and_export(samples, tmp_path):
    folder, _ = samples
    part = folder / "part-visualization.xml"
    assert kvoxml.diff(part, part)["equal"]
    changed = kvoxml.diff(part, folder / "part-visualization-dump.xml")
    assert not changed["equal"] and changed["differences"]
    with pytest.raises(kvoxml.Error):
        kvoxml.diff(part, folder / "policy.xml")
    figures = kvoxml.open(part).export(tmp_path / "part.glb")
    assert figures["triangles"] > 0 and (tmp_path / "part.glb").stat().st_size > 0


def test_reading_releases_the_gil(tmp_path):
    # While one thread is inside the reader, another runs Python code: with the GIL
    # held, no Python line of another thread could run between its start and end.
    grid = 300
    xs, ys = np.meshgrid(np.arange(grid, dtype=np.float32), np.arange(grid, dtype=np.float32))
    vertices = np.stack([xs.ravel(), ys.ravel(), np.zeros(grid * grid, np.float32)], 1)
    a = np.arange(grid * grid - grid - 1, dtype=np.int32)
    triangles = np.stack([a, a + 1, a + grid], 1).astype(np.int32)
    path = tmp_path / "large.xml"
    kvoxml.write_visualization(path, [{"vertices": vertices, "normals": vertices,
                                       "triangles": triangles}])
    span = {}

    def read():
        span["start"] = time.perf_counter()
        kvoxml.open(path)
        span["end"] = time.perf_counter()

    ticks = []
    worker = threading.Thread(target=read)
    worker.start()
    while worker.is_alive():
        ticks.append(time.perf_counter())
    worker.join()
    inside = [t for t in ticks if span["start"] < t < span["end"]]
    assert len(inside) > 10


def test_an_edge_loop_face_is_covered_by_its_triangles(samples):
    # The bracket's top (Face.2) is an outline with three round holes: the plate
    # from x 3 to 80 and y 0 to 50 at z 10, holes of 96 segments.
    folder, _ = samples
    top = next(m for m in kvoxml.open(folder / "part-visualization.xml").meshes()
               if m.identifier == "Face.2")
    assert top.untriangulated == 0 and len(top.triangles) > 0
    assert len(top.vertices) == len(top.normals)
    corners = top.vertices[top.triangles].astype(np.float64)
    assert np.all(corners[:, :, 2] == 10)
    a, b, c = corners[:, 0, :2], corners[:, 1, :2], corners[:, 2, :2]
    signed = ((b[:, 0] - a[:, 0]) * (c[:, 1] - a[:, 1])
              - (b[:, 1] - a[:, 1]) * (c[:, 0] - a[:, 0])) / 2
    assert np.all(signed > 0)  # every triangle faces the face's normal, +z
    n = 96
    holes = sum(n / 2 * (d / 2) ** 2 * np.sin(2 * np.pi / n) for d in (8.5, 15, 20))
    assert signed.sum() == pytest.approx(77 * 50 - holes, rel=1e-5)
    assert np.all(top.normals[top.triangles] == np.float32([0, 0, 1]))


def damage_scene(text):
    # A scene node of no known type under the root: the reader fails, the rest reads.
    root = '<SceneNode Level="0" Type="Root"'
    at = text.index(">", text.index(root)) + 1
    return text[:at] + '<SceneNode Level="1" Type="Bogus" IsLeaf="true" />' + text[at:]


def damage_mapping(text):
    # The first pair loses its translated identifier.
    at = text.index("<Mapping>")
    start = text.index("<PersistentID", at)
    return text[:start] + text[text.index("/>", start) + 2:]


@pytest.mark.parametrize("name, damage, element, kept", [
    ("part-visualization.xml", damage_scene,
     "/Visu/VisuData/SceneGraph[1]/SceneNode[1]/SceneNode[1]",
     lambda d: len(list(d.meshes()))),
    ("part.xmlData", damage_mapping, "/Data/MappingData/MappingToOriginal[1]/Mapping[1]",
     lambda d: len(d.annotations())),
])
def test_a_failing_reader_raises_unless_asked_for_what_was_read(samples, tmp_path, name, damage,
                                                                 element, kept):
    folder, _ = samples
    clean = kvoxml.open(folder / name)
    assert clean.findings == []
    path = tmp_path / name
    path.write_text(damage((folder / name).read_text(encoding="utf-8")), encoding="utf-8")
    with pytest.raises(kvoxml.Error) as raised:
        kvoxml.open(path)
    assert raised.value.code == 0x1000001 and raised.value.element == element
    assert "strict=False" in raised.value.message
    partial = kvoxml.open(path, strict=False)
    first = partial.findings[0]
    assert (first.code, first.meaning, first.path) == (0x1000001, "no data", element)
    # The error raised names the same place, line included, and why.
    assert raised.value.line == first.line > 0
    assert raised.value.message.startswith(f"{path}:{first.line}:{first.column}: {element}: ")
    assert first.reason in raised.value.message
    # The line named is the one that holds the element's start tag.
    lines = path.read_text(encoding="utf-8").split("\n")
    tag = "<" + element.rsplit("/", 1)[1].split("[")[0]
    assert lines[first.line - 1][first.column - 1:].startswith(tag)
    assert partial.findings == partial.check()
    assert kept(partial) == kept(clean) > 0
