"""Read, check, compare and write kvoxml documents from Python.

    import kvoxml
    document = kvoxml.open("part-visualization.xml")
    document.kind                 # "part-visualization"
    document.info()               # the summary of `kvoxml info --json`
    document.check()              # [Finding(code, meaning, path, line, column, reason), ...]
    for mesh in document.meshes():
        mesh.vertices, mesh.normals, mesh.triangles   # numpy arrays
    data = kvoxml.open("part.xmlData")
    data.annotations(), data.materials(), data.mapping()   # lists of dicts

Every call that reads or writes releases the GIL, so threads work in parallel.
Failures raise kvoxml.Error with the result code, its meaning and the place;
open(path, strict=False) keeps what a damaged document still gives and lists its
failures in document.findings.
"""

import json as _json
from collections import namedtuple as _namedtuple

import numpy as _np

from ._error import Error
from . import _native

__all__ = ["Error", "Finding", "Mesh", "Document", "open", "diff", "kinds",
           "write_visualization"]

Finding = _namedtuple("Finding", "code meaning path line column reason", defaults=(0, ""))
Finding.__doc__ = """A failure a check found: the result code and its meaning, the
element where it arose as a path ("/Visu/VisuData/SceneNode[1]/Mesh[1]/Faces[1]/Face[2]"),
its line and column (0 when unknown) and the reason in words."""


class Mesh:
    """One face of a part visualization.

    vertices and normals are (N, 3) float32 arrays, triangles an (M, 3) int32 array
    of indices into them (strips and fans turned into triangles). Arrays read from a
    document share its memory where they can and are read-only; they stay valid as
    long as they are referenced. colour is (r, g, b) or (r, g, b, a) with components
    from 0 to 65535, or None; placement is (matrix (3, 3), translation (3,)) of the
    node holding the face, relative to its parent, or None.

    A face bounded by edge loops (an outline and its holes) is triangulated: the
    loops' points follow the face's own vertices, each with the normal its
    triangles face, and these arrays are the package's own. untriangulated counts
    the edge-loop polygons whose loops bound no region and so gave no triangles.
    """

    __slots__ = ("vertices", "normals", "triangles", "identifier", "entity", "colour",
                 "placement", "node", "untriangulated")

    def __init__(self, vertices, normals, triangles, identifier=None, entity=None,
                 colour=None, placement=None, node="Mesh", untriangulated=0):
        self.vertices = vertices
        self.normals = normals
        self.triangles = triangles
        self.identifier = identifier
        self.entity = entity
        self.colour = colour
        self.placement = placement
        self.node = node
        self.untriangulated = untriangulated

    def __repr__(self):
        return (f"Mesh({len(self.vertices)} vertices, {len(self.triangles)} triangles, "
                f"identifier={self.identifier!r}, colour={self.colour!r})")


class Document:
    """A document opened with kvoxml.open; kind names its kind."""

    def __init__(self, native):
        self._native = native

    @property
    def path(self):
        return self._native.path

    @property
    def kind(self):
        return self._native.kind

    def __repr__(self):
        return f"<kvoxml.Document {self.kind} {self.path!r}>"

    def info(self):
        """The summary `kvoxml info --json` prints, as dicts and lists."""
        return _json.loads(self._native._info_json())

    @property
    def findings(self):
        """The failures met while open() read the document's data, as a list of
        Finding; empty unless it was opened with strict=False."""
        return [Finding(f.code, f.meaning, f.path, f.line, f.column, f.reason)
                for f in self._native._findings()]

    def check(self):
        """Every failure the kind's readers report, as a list of Finding (empty when
        the document reads cleanly)."""
        return [Finding(f.code, f.meaning, f.path, f.line, f.column, f.reason)
                for f in self._native._check()]

    def roundtrip(self, out):
        """Reads the document through the library and writes it to out (replaced only
        once written whole). Returns the failure codes that still let out be
        written, as Finding(code, meaning, operation, 0)."""
        return [Finding(code, _meaning(code), operation, 0)
                for operation, code in self._native._roundtrip(str(out))]

    def export(self, out, y_up=False, hidden=False, metres_per_unit=0.0):
        """Writes a part or assembly visualization as glTF (out ending in .glb or
        .gltf); returns the figures of what was written and what was left out."""
        return self._native._export(str(out), y_up, hidden, metres_per_unit)

    def annotations(self):
        """The PMI annotations of a part-data document, in document order, each a
        dict: kind (the element name: Note, Roughness, Datum, DatumTarget, GDT,
        Dimension), name, identifier, hidden, set (its annotation set's position),
        view (its view's name), values (the kind's own values, e.g. a dimension's
        value, unit and tolerances) and linked (the linked model elements, each
        {"identifier", "source"} as identifiers are given by mapping())."""
        return self._native._annotations()

    def materials(self):
        """The materials of a part-data document's misc data, each a dict: name,
        part_level, every property present (density, youngs_modulus,
        poissons_ratio, yield_strength, tensile_strength, shear_modulus,
        thermal_conductivity, thermal_expansion, specific_heat) as
        {"value", "unit", "system"}, and linked as in annotations()."""
        return self._native._materials()

    def mapping(self):
        """The identifier mapping of a part-data document: one dict per pair,
        {"target", "original"}, each identifier {"type", "value", "description"}
        (type uint, ulonglong, string, string2, instance or parasolid) or None."""
        return self._native._mapping()

    def meshes(self):
        """Yields every face of a part visualization as a Mesh."""
        for face in self._native._faces():
            yield Mesh(**face)


def _meaning(code):
    return _native._code_text(code)


def open(path, strict=True):  # noqa: A001 - the natural name, as with io.open
    """Opens the document at path; raises Error when it cannot be read.

    A part visualization or part data is read here. When one of its readers
    fails, open raises Error; with strict=False it returns the document with the
    data read so far and the failures in document.findings."""
    return Document(_native._open(str(path), bool(strict)))


def kinds():
    """The names of the document kinds kvoxml knows."""
    return list(_native._kinds())


def diff(a, b, tolerance=0.0, relative=0.0, max_differences=0):
    """Compares two documents of one kind as data, as `kvoxml diff --json` does:
    {"old", "new", "equal", "truncated", "differences", "summary"}."""
    return _json.loads(_native._diff_json(str(a), str(b), float(tolerance), float(relative),
                                          int(max_differences)))


def _field(mesh, name, default=None):
    if isinstance(mesh, dict):
        return mesh.get(name, default)
    return getattr(mesh, name, default)


def write_visualization(path, meshes):
    """Writes a part visualization document of meshes (Mesh objects or dicts with
    the same fields: vertices, normals, triangles, and optionally colour, identifier
    and placement), one Mesh node per mesh, through the library's writer and its
    safe save. Numbers are written so that they read back bit for bit."""
    inputs = []
    for mesh in meshes:
        item = _native._MeshInput()
        item.vertices = _np.asarray(_field(mesh, "vertices"), dtype=_np.float32)
        item.normals = _np.asarray(_field(mesh, "normals"), dtype=_np.float32)
        item.triangles = _np.asarray(_field(mesh, "triangles"), dtype=_np.int32)
        colour = _field(mesh, "colour")
        if colour is not None:
            item.colour = [int(c) for c in colour]
            if len(item.colour) not in (3, 4) or not all(0 <= c <= 65535 for c in item.colour):
                raise ValueError("colour takes 3 or 4 components from 0 to 65535")
        identifier = _field(mesh, "identifier")
        item.identifier = None if identifier is None else str(identifier)
        placement = _field(mesh, "placement")
        if placement is not None:
            matrix, translation = placement
            item.matrix = [float(v) for v in _np.asarray(matrix, dtype=_np.float32).reshape(9)]
            item.translation = [float(v) for v in
                                _np.asarray(translation, dtype=_np.float32).reshape(3)]
        inputs.append(item)
    _native._write_visualization(str(path), inputs)
