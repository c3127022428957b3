// The native part of the Python package: documents opened through the command's
// document kinds, the part visualization's faces as numpy arrays over the restored
// model, and the visualization writer fed from numpy arrays. The package
// (python/kvoxml/__init__.py) gives these their Python shape.
//
// Every call that reads or writes a file releases the GIL, so Python threads read
// and write documents in parallel; nothing here touches Python objects meanwhile.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "python/DocumentFindings.h"
#include "python/EdgeLoopFaces.h"
#include "python/PartDataLists.h"
#include "tools/DiffReport.h"
#include "tools/DocumentKind.h"
#include "tools/DocumentSummary.h"
#include "tools/GltfExportDocument.h"

#include <kvoxml/frame/NUVXmlDocDiff.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>
#include <kvoxml/platform/viz/VORNVisualizationSceneGraphNode.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXMLDisplay.h>

namespace py = pybind11;

namespace {

// A failure on its way to Python, where it becomes kvoxml.Error.
struct Failure {
  std::string message;
  int code;
  std::string file;
  // What the failure concerns within the file, such as "VisuData" or "mesh 2"; empty when nothing
  // narrower than the file is named.
  std::string element;
  int line = 0;
};

// Throws a plain C++ object, so it may be called while the GIL is released: unwinding runs the
// gil_scoped_release destructor, which takes the GIL back before the translator registered in
// PYBIND11_MODULE builds the Python error.
[[noreturn]] void Fail(std::string message, int code, std::string file, std::string element = "",
                       int line = 0) {
  throw Failure{std::move(message), code, std::move(file), std::move(element), line};
}

std::string Meaning(int code) {
  const char* text = VORNResult::GetCodeText(code);
  return text ? text : "";
}

// Loads the document at path and finds its kind; raises when it cannot be used.
const DocumentKind& Load(const std::string& path, NUVXmlDocReader& reader) {
  // The error_code overload does not throw: a path whose status cannot be read counts as no folder
  // and goes on to Initialize, which reports its own failure.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    Fail(path + ": is a folder, not a document", VORN_IO_ERROR, path);
  }
  const VORNResult loaded = reader.Initialize(path);
  if (loaded.IsFailure()) Fail(reader.GetLastError(), loaded.GetCode(), path);
  // The kind is looked up on the loaded document. Document keeps the returned reference beyond the
  // reader's life, so a kind must not belong to the reader.
  const DocumentKind* kind = FindDocumentKind(reader);
  if (!kind) {
    Fail(path + ": not a document kvoxml knows (root element \"" + RootName(reader) + "\")",
         VORN_NO_DATA, path, RootName(reader));
  }
  return *kind;
}

// A face of a Mesh leaf, with the node that holds it.
struct Face {
  VORNVisualizationSceneGraphNodeHandle node;
  VORNVisualizationMeshHandle face;
};

// Walks the graph depth first, a node's own faces before those of its children, which fixes the
// order of the list Faces returns. A null node ends its branch, and null faces are skipped.
void CollectFaces(const VORNVisualizationSceneGraphNodeHandle& node, std::vector<Face>& faces,
                  int depth) {
  // The reader bounds the nesting of what it builds; this bound only keeps a
  // hand-built graph from exhausting the stack.
  if (!node || depth > 4096) return;
  if (const VORNVisualizationMeshBodyHandle body = node->GetVisualizationMeshBody()) {
    for (const auto& face : body->GetFaces()) {
      if (face) faces.push_back({node, face});
    }
  }
  for (int i = 0; i < node->GetChildCount(); ++i) CollectFaces(node->GetChild(i), faces, depth + 1);
}

// An array over memory owned by the model: read-only, and keeping owner (the
// document) alive for as long as the array lives.
py::array ReadOnly(py::array array) {
  array.attr("setflags")(py::arg("write") = false);
  return array;
}

// Wraps rows of three without copying: passing owner as the base makes numpy keep a reference to
// it. For float the strides are 12 bytes per row and 4 per component. The data must stay in place
// for as long as owner lives.
template <typename T>
py::array SharedRows(const T* data, std::size_t rows, const py::handle& owner) {
  return ReadOnly(py::array(py::dtype::of<T>(), {rows, std::size_t{3}}, {3 * sizeof(T), sizeof(T)},
                            data, owner));
}

// Moves the values to the heap and hands them to a capsule that serves as the array's base, so
// they are deleted when the last array over them goes. An empty vector gives shape (0, 3).
template <typename T>
py::array OwnedRows(std::vector<T> values) {
  auto* owned = new std::vector<T>(std::move(values));
  py::capsule free(owned, [](void* p) { delete static_cast<std::vector<T>*>(p); });
  return py::array(py::dtype::of<T>(), {owned->size() / 3, std::size_t{3}},
                   {3 * sizeof(T), sizeof(T)}, owned->data(), free);
}

// The triangles of a tessellation, as index triples, followed by loopTriangles
// (those of its edge-loop polygons). A face of one triangle list shares its
// indices; strips and fans become triangles of the same orientation.
py::array Triangles(const VORNDefaultVisualizationTessellationArray& polygons,
                    const py::handle& owner, const std::vector<int>& loopTriangles) {
  const int count = polygons.GetPolygonCount();
  // Sharing needs the triangles in one block of memory, hence one polygon and no loop triangles. A
  // list with fewer than three indices falls through and yields an empty array.
  if (count == 1 && loopTriangles.empty() &&
      polygons.GetFormat(0) == VORNDefaultVisualizationTessellationArray::kTriangles) {
    const int* indices = nullptr;
    const int n = polygons.GetIndices(0, indices);
    if (indices && n >= 3) return SharedRows(indices, static_cast<std::size_t>(n) / 3, owner);
  }
  std::vector<int> triangles;
  for (int p = 0; p < count; ++p) {
    const int* v = nullptr;
    const int n = polygons.GetIndices(p, v);
    if (!v) continue;
    switch (polygons.GetFormat(p)) {
      case VORNDefaultVisualizationTessellationArray::kTriangles:
        triangles.insert(triangles.end(), v, v + (n - n % 3));
        break;
      case VORNDefaultVisualizationTessellationArray::kTriStrip:
        for (int i = 0; i + 2 < n; ++i) {
          // Each step along a strip flips the winding, so odd triangles swap their first two
          // corners: 5 6 7 8 gives (5, 6, 7) and (7, 6, 8).
          if (i % 2 == 0) {
            triangles.insert(triangles.end(), {v[i], v[i + 1], v[i + 2]});
          } else {
            triangles.insert(triangles.end(), {v[i + 1], v[i], v[i + 2]});
          }
        }
        break;
      case VORNDefaultVisualizationTessellationArray::kTriFan:
        for (int i = 1; i + 1 < n; ++i) triangles.insert(triangles.end(), {v[0], v[i], v[i + 1]});
        break;
      // Edge-loop polygons end up here and add nothing; Faces has already turned them into
      // loopTriangles.
      default:
        break;
    }
  }
  // These need no offset: their indices already count the face's own vertices, which come first in
  // the combined array.
  triangles.insert(triangles.end(), loopTriangles.begin(), loopTriangles.end());
  return OwnedRows(std::move(triangles));
}

// None tells the caller that no colour is set, which lets Faces fall back from the face to its
// node. The tuple has a fourth component only when GetAlpha succeeds.
py::object Colour(const VORNVisualizationAttributesHandle& attributes) {
  if (!attributes || !attributes->GetColor()) return py::none();
  unsigned short r = 0, g = 0, b = 0, a = 0;
  const auto& colour = attributes->GetColor();
  if (!colour->GetRGBColor(r, g, b)) return py::none();
  if (colour->GetAlpha(a)) return py::make_tuple(r, g, b, a);
  return py::make_tuple(r, g, b);
}

// What Open read from one file, with the means to read that file again. Only the data model of the
// document's kind is filled: visualization_ for a part visualization, partData_ for part data,
// neither for other kinds. InfoJson, Check, Roundtrip and Export work from path_ instead and so
// see the file as it is when they are called.
class Document {
 public:
  Document(std::string path, const DocumentKind& kind) : path_(std::move(path)), kind_(&kind) {}

  // Reads the document's data where its kind has a data model here (part
  // visualization, part data). A reader's failure raises when strict; otherwise
  // the data read so far is kept and the failure is listed in Findings().
  static std::shared_ptr<Document> Open(const std::string& path, bool strict) {
    std::shared_ptr<Document> document;
    {
      py::gil_scoped_release release;
      NUVXmlDocReader reader;
      // A part visualization's long lists are read from their text; a document of
      // another kind is read from the whole.
      NUVXmlRestoratorVisuXML::KeepLongListsOut(reader);
      const DocumentKind& kind = Load(path, reader);
      document = std::make_shared<Document>(path, kind);
      const bool part = std::strcmp(kind.Name(), "part-visualization") == 0;
      // The kind is known only after the load, so the long lists were kept out before it could be
      // asked; for other kinds LoadInFull brings them in now.
      if (!part && reader.GetLongLists()) {
        const VORNResult full = reader.LoadInFull();
        if (full.IsFailure()) Fail(reader.GetLastError(), full.GetCode(), path);
      }
      if (part) {
        // Read from the document already loaded, so that the file is parsed once;
        // the display reader brings the placements and materials along.
        document->visualization_ = std::make_unique<VORNDefaultVisualizationExporter>();
        NUVXmlRestoratorVisuXMLDisplay restorator(document->visualization_.get());
        ToolWarnings read;
        RestoreChecked(reader, restorator, "VisuData", read);
        AppendFindings(read, document->findings_);
      } else if (std::strcmp(kind.Name(), "part-data") == 0) {
        document->ReadPartData();
      }
      // Only the first failure is raised, and the document read so far is released as the
      // exception unwinds.
      if (strict && !document->findings_.empty()) {
        // Told as the command's check tells it: FILE:LINE:COLUMN: PATH: CODE: reason.
        const DocumentFinding& first = document->findings_.front();
        std::string place = path;
        if (first.line > 0) {
          place += ":" + std::to_string(first.line) + ":" + std::to_string(first.column);
        }
        std::string told = place + ": " + first.path + ": " + DescribeCode(first.code);
        if (!first.reason.empty()) told += ": " + first.reason;
        Fail(told + " (open with strict=False to keep what was read)", first.code, path, first.path,
             first.line);
      }
    }
    return document;
  }

  const std::string& Path() const { return path_; }
  const char* Kind() const { return kind_->Name(); }

  std::string InfoJson() const {
    py::gil_scoped_release release;
    NUVXmlDocReader reader;
    const DocumentKind& kind = Load(path_, reader);
    // The ordered type keeps insertion order, so file and kind lead the output. The update
    // overwrites equal keys, and the kind's own Summarize runs last on the result.
    nlohmann::ordered_json summary;
    summary["file"] = path_;
    summary["kind"] = kind.Name();
    summary.update(SummarizeDocument(reader));
    kind.Summarize(reader, summary);
    return SummaryJson(summary);
  }

  std::vector<DocumentFinding> Check() const {
    py::gil_scoped_release release;
    // A fresh list: the findings kept by Open are left alone. Reported failures are returned, and
    // only a document that cannot be loaded raises.
    std::vector<DocumentFinding> findings;
    std::string error;
    if (!CheckDocument(*kind_, path_, findings, error)) Fail(error, VORN_NO_DATA, path_);
    return findings;
  }

  // The failure codes the readers and the writer returned while out was still
  // written, as (operation, code).
  std::vector<std::pair<std::string, int>> Roundtrip(const std::string& out) const {
    py::gil_scoped_release release;
    ToolWarnings warnings;
    std::string error;
    if (!kind_->Roundtrip(path_, out, warnings, error)) Fail(error, VORN_IO_ERROR, out);
    std::vector<std::pair<std::string, int>> items;
    for (const auto& item : warnings.items) items.emplace_back(item.operation, item.code);
    return items;
  }

  py::dict Export(const std::string& out, bool yUp, bool hidden, double metresPerUnit) const {
    GltfExportOptions options;
    options.zUp = !yUp;
    options.includeHidden = hidden;
    options.metresPerUnit = metresPerUnit;
    // The file name alone picks the format, compared in lower case, so PART.GLB is binary. An
    // extension that fits neither is refused before the document is read.
    std::string extension = std::filesystem::path(out).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == ".glb") {
      options.format = GltfFileFormat::kBinary;
    } else if (extension == ".gltf") {
      options.format = GltfFileFormat::kJson;
    } else {
      Fail("cannot write " + out + ": the file name must end in .glb or .gltf", VORN_IO_ERROR, out);
    }
    GltfExportFigures figures;
    ToolWarnings warnings;
    std::string error;
    // Declared outside the block so that the GIL is held again when the result is examined and the
    // dict is built.
    bool ok;
    {
      py::gil_scoped_release release;
      ok = ExportDocumentToGltf(path_, out, options, &figures, warnings, error);
    }
    if (!ok) Fail(error, VORN_IO_ERROR, out);
    py::dict result;
    result["vertices"] = figures.vertices;
    result["triangles"] = figures.triangles;
    result["segments"] = figures.segments;
    result["points"] = figures.points;
    result["materials"] = figures.materials;
    result["cameras"] = figures.cameras;
    result["left_out"] = GltfLeftOut(figures);
    return result;
  }

  // What Open gathered; a later Check does not add to it. After a strict opening it is empty,
  // since a finding would have raised.
  const std::vector<DocumentFinding>& Findings() const { return findings_; }

  // These three raise through PartData for a document of another kind, and build their Python
  // lists with the GIL held.
  py::list Annotations() const { return partdata::Annotations(*PartData().GetPMIDataImpl()); }
  py::list Materials() const { return partdata::Materials(*PartData().GetMiscDataImpl()); }
  py::list Mapping() const { return partdata::Mapping(*PartData().GetMappingDataImpl()); }

  // The faces of the part visualization, each as a dict of the package's Mesh.
  py::list Faces(const py::object& self) const {
    if (!visualization_) {
      Fail(path_ + ": a " + std::string(Kind()) + " document has no meshes", VORN_NO_DATA, path_);
    }
    std::vector<Face> faces;
    CollectFaces(visualization_->GetDefaultSceneRoot(), faces, 0);
    py::list list;
    for (const Face& item : faces) {
      const VORNDefaultVisualizationMesh& face = *item.face;
      py::dict mesh;
      const auto& points = face.GetPoints();
      const auto& normals = face.GetNormals();
      const float* pointData = points ? points->GetData() : nullptr;
      const float* normalData = normals ? normals->GetData() : nullptr;
      // Counts fall to 0 when the data pointer is null, so the later steps need test only one of
      // the two.
      const int pointCount = pointData ? points->GetPointCount() : 0;
      const int normalCount = normalData ? normals->GetNormalCount() : 0;
      // Edge-loop polygons bring points of their own: they follow the face's
      // vertices, each with the normal their triangles face.
      std::vector<float> loopPoints, loopNormals;
      std::vector<int> loopTriangles;
      int untriangulated = 0;
      bool copied = false;
      if (const auto& polygons = face.GetTessellation()) {
        for (int p = 0; p < polygons->GetPolygonCount(); ++p) {
          if (polygons->GetFormat(p) != VORNDefaultVisualizationTessellationArray::kEdgeLoop ||
              polygons->GetLoops(p).empty()) {
            continue;
          }
          // The model's arrays cannot be extended, so the first edge-loop polygon copies them,
          // once. Starting with the face's own points keeps the indices of its ordinary triangles
          // valid.
          if (!copied) {
            copied = true;
            loopPoints.assign(pointData, pointData + 3 * static_cast<std::size_t>(pointCount));
            loopNormals.assign(normalData, normalData + 3 * static_cast<std::size_t>(normalCount));
          }
          float facing[3];
          const std::size_t before = loopPoints.size();
          // Every loop polygon of the face is turned towards the face's first normal; without
          // normals, each takes the direction of its own outer loop.
          if (!TriangulateEdgeLoops(polygons->GetLoops(p), normalCount > 0 ? normalData : nullptr,
                                    loopPoints, loopTriangles, facing)) {
            // A failed call has appended nothing, so the polygon leaves no trace but this count.
            ++untriangulated;
            continue;
          }
          // One normal for each new point: with 10 vertices before and a loop of 4 points, i takes
          // 30, 33, 36 and 39.
          for (std::size_t i = before; i < loopPoints.size(); i += 3) {
            loopNormals.insert(loopNormals.end(), facing, facing + 3);
          }
        }
      }
      // Tested on the triangles and not on copied: when no loop could be triangulated the copy
      // holds nothing new, and the model's own arrays serve.
      if (!loopTriangles.empty()) {
        mesh["vertices"] = ReadOnly(OwnedRows(std::move(loopPoints)));
        mesh["normals"] = ReadOnly(OwnedRows(std::move(loopNormals)));
      } else {
        mesh["vertices"] =
            pointData ? SharedRows(pointData, pointCount, self) : OwnedRows(std::vector<float>());
        mesh["normals"] = normalData ? SharedRows(normalData, normalCount, self)
                                     : OwnedRows(std::vector<float>());
      }
      mesh["triangles"] = face.GetTessellation()
                              ? Triangles(*face.GetTessellation(), self, loopTriangles)
                              : OwnedRows(std::vector<int>());
      mesh["untriangulated"] = untriangulated;
      VORNString id;
      mesh["identifier"] = face.GetPID(id) ? py::cast(id.ToUtf8()) : py::none();
      mesh["entity"] = face.GetEntityID()
                           ? py::cast(face.GetEntityID()->GetStringEntityID().ToUtf8())
                           : py::none();
      py::object colour = Colour(item.node->GetFaceAttributes(&face));
      if (colour.is_none()) colour = Colour(item.node->GetAttributes());
      mesh["colour"] = colour;
      const float* matrix = nullptr;
      const float* translation = nullptr;
      if (item.node->GetTransform(matrix, translation)) {
        // Copied, unlike shared vertices, so the tuple does not depend on the document. The matrix
        // holds nine values, the translation three.
        py::array_t<float> m({3, 3});
        py::array_t<float> t({3});
        std::memcpy(m.mutable_data(), matrix, 9 * sizeof(float));
        std::memcpy(t.mutable_data(), translation, 3 * sizeof(float));
        mesh["placement"] = py::make_tuple(m, t);
      } else {
        mesh["placement"] = py::none();
      }
      mesh["node"] = item.node->GetName().ToUtf8();
      list.append(mesh);
    }
    return list;
  }

 private:
  // The data through the library's part-data reader, which folds the readers'
  // codes away; the kind's check gives them, reading the file once more.
  void ReadPartData() {
    VORNKvoNuvXmlDocReader reader;
    const VORNResult loaded = reader.Initialize(path_);
    if (loaded.IsFailure()) Fail(reader.GetDocument()->GetLastError(), loaded.GetCode(), path_);
    partData_ = std::make_unique<VORNKvoPartImportResult>(
        VORNKvoPartImportResult::MakeWithEmptyContainers());
    reader.Restore(*partData_);
    std::string error;
    // Fills findings_ without failing the call; false means that the file could not be loaded for
    // the check.
    if (!CheckDocument(*kind_, path_, findings_, error)) Fail(error, VORN_NO_DATA, path_);
  }

  // The one way to the part data: it raises for documents of other kinds, so the callers can use
  // the reference at once.
  const VORNKvoPartImportResult& PartData() const {
    if (!partData_) {
      Fail(path_ + ": a " + std::string(Kind()) + " document has no part data", VORN_NO_DATA,
           path_);
    }
    return *partData_;
  }

  std::string path_;
  // Not owned; it has to outlive the Document.
  const DocumentKind* kind_;
  std::vector<DocumentFinding> findings_;
  // Null unless the kind is part-visualization. Arrays handed to Python point into it, so it must
  // not be changed or replaced once Open has returned.
  std::unique_ptr<VORNDefaultVisualizationExporter> visualization_;
  std::unique_ptr<VORNKvoPartImportResult> partData_;
};

std::string DiffJson(const std::string& a, const std::string& b, double tolerance, double relative,
                     std::size_t maxDifferences) {
  py::gil_scoped_release release;
  NUVXmlDocReader oldDocument, newDocument;
  const DocumentKind& oldKind = Load(a, oldDocument);
  const DocumentKind& newKind = Load(b, newDocument);
  // Kinds are compared by address, so each must be represented by one object.
  if (&oldKind != &newKind) {
    Fail(a + " is a " + oldKind.Name() + " document and " + b + " a " + newKind.Name() +
             " document: only documents of one kind are compared",
         VORN_NO_DATA, b);
  }
  NUVXmlDocDiffOptions options;
  options.absoluteTolerance = tolerance;
  options.relativeTolerance = relative;
  options.maxDifferences = maxDifferences;
  NUVXmlDocDiffResult result;
  const VORNResult compared = NUVXmlDocDiff(options).Compare(oldDocument, newDocument, result);
  if (compared.IsFailure()) Fail(a + " and " + b + ": " + result.error, compared.GetCode(), a);
  std::ostringstream out;
  PrintDiffJson(out, a, b, result);
  return out.str();
}

// One face to write: float32 (N, 3) vertices and normals, int32 (M, 3) triangles,
// an optional colour (3 or 4 components of 0 to 65535), identifier and placement
// (nine matrix values row by row, three translation values).
struct MeshInput {
  // c_style with forcecast makes pybind11 convert other layouts and types on assignment, so data()
  // is a contiguous row-major block; a float64 array becomes a float32 copy.
  py::array_t<float, py::array::c_style | py::array::forcecast> vertices, normals;
  py::array_t<int, py::array::c_style | py::array::forcecast> triangles;
  std::vector<int> colour;
  py::object identifier;
  // Used only with exactly nine and three values; other sizes leave the face without a placement.
  std::vector<float> matrix, translation;
};

// Builds the scene as Root, Geometry and Meshes with one leaf node per mesh, then generates the
// XML and saves it. The path is not used for writing until Save, so a mesh that is refused raises
// before any output.
void WriteVisualization(const std::string& path, const std::vector<MeshInput>& meshes) {
  VORNDefaultVisualizationSceneGraphNodeHandle root(
      new VORNDefaultVisualizationSceneGraphNode(VORNString(L"Root")));
  VORNDefaultVisualizationSceneGraphNodeHandle geometry(
      new VORNDefaultVisualizationSceneGraphNode(VORNString(L"Geometry")));
  VORNDefaultVisualizationSceneGraphNodeHandle group(
      new VORNDefaultVisualizationSceneGraphNode(VORNString(L"Meshes")));
  root->AddChild(VORNVisualizationSceneGraphNodeHandle(geometry.GetImpl()));
  geometry->AddChild(VORNVisualizationSceneGraphNodeHandle(group.GetImpl()));
  for (std::size_t m = 0; m < meshes.size(); ++m) {
    const MeshInput& input = meshes[m];
    const std::string where = path + ": mesh " + std::to_string(m);
    // ndim is tested first because shape(1) raises on a one-dimensional array. An array never
    // assigned is one-dimensional and fails here; an empty one needs shape (0, 3).
    const auto shapeOk = [](const py::array& a) { return a.ndim() == 2 && a.shape(1) == 3; };
    if (!shapeOk(input.vertices) || !shapeOk(input.normals) || !shapeOk(input.triangles)) {
      Fail(where + ": vertices, normals and triangles must be (N, 3) arrays", VORN_NULL_ARGUMENT,
           path, "mesh " + std::to_string(m));
    }
    VORNVisualizationPointsArrayHandle points(new VORNDefaultVisualizationPointsArrayFloat());
    points->SetPoints(input.vertices.data(), static_cast<int>(input.vertices.shape(0)));
    VORNVisualizationNormalsArrayHandle normals(new VORNDefaultVisualizationNormalsArrayFloat());
    normals->SetNormals(input.normals.data(), static_cast<int>(input.normals.shape(0)));
    VORNVisualizationTessellationArrayHandle polygons(
        new VORNDefaultVisualizationTessellationArray());
    // A mesh with no triangles gets no polygon at all. The count passed is of indices, not rows: 2
    // triangles give 6.
    if (input.triangles.shape(0) > 0) {
      polygons->AddTessellationData(VORNDefaultVisualizationTessellationArray::kTriangles,
                                    input.triangles.data(),
                                    static_cast<int>(3 * input.triangles.shape(0)));
    }
    VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
    if (face->SetMeshData(points, normals, polygons, {}).IsFailure()) {
      Fail(where + ": a face needs at least one vertex and one normal", VORN_NULL_ARGUMENT, path,
           "mesh " + std::to_string(m));
    }
    if (!input.identifier.is_none()) {
      face->SetPID(VORNString::FromUtf8(py::cast<std::string>(input.identifier)));
    }
    VORNVisualizationMeshBodyHandle body(new VORNDefaultVisualizationMeshBody());
    body->AddFace(face);
    VORNDefaultVisualizationSceneGraphNodeHandle leaf(
        new VORNDefaultVisualizationSceneGraphNode(VORNString(L"Mesh")));
    leaf->SetVisualizationMeshBody(body);
    if (!input.colour.empty()) {
      VORNVisualizationColorHandle colour(new VORNDefaultVisualizationColor());
      const auto component = [&](std::size_t i) {
        return static_cast<unsigned short>(input.colour[i]);
      };
      colour->SetRGBColor(component(0), component(1), component(2));
      if (input.colour.size() > 3) colour->SetAlpha(component(3));
      VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
      attributes->SetColor(colour);
      // Set for the face and not for the whole node, which is where Faces looks first.
      leaf->SetFaceAttributes(face, attributes);
    }
    if (input.matrix.size() == 9 && input.translation.size() == 3) {
      leaf->SetTransform(input.matrix.data(), input.translation.data());
    }
    group->AddChild(VORNVisualizationSceneGraphNodeHandle(leaf.GetImpl()));
  }
  VORNDefaultVisualizationExporter exporter;
  exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(root.GetImpl()));

  // No Python object is used from here on: the identifiers were converted above, and path is a C++
  // string.
  py::gil_scoped_release release;
  NUVXmlGeneratorVisuXML generator(&exporter);
  NUVXmlDocWriter writer;
  NUVXmlGeneratorVisuXML::SetHeaders(exporter, writer);
  writer.Initialize("Visu", true);
  const VORNResult generated = writer.Generate(generator);
  if (generated.IsFailure()) {
    Fail(path + ": VisuData: " + DescribeCode(generated.GetCode()), generated.GetCode(), path,
         "VisuData");
  }
  // Reached only when generation succeeded, so a failure there saves nothing.
  const VORNResult saved = writer.Save(path.c_str());
  if (saved.IsFailure()) Fail(writer.GetLastError(), saved.GetCode(), path);
}

}  // namespace

PYBIND11_MODULE(_native, m) {
  m.doc() = "The native part of the kvoxml package; use the package itself.";

  // kvoxml.Error is a Python class of the package, built from the fields of a Failure.
  static py::object errorType = py::module_::import("kvoxml._error").attr("Error");
  // The lambda captures nothing, as pybind11 stores translators as plain function pointers; hence
  // the static errorType. Exceptions other than Failure leave the rethrow uncaught and go on to
  // pybind11's other translators.
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const Failure& failure) {
      // Passed by position, so the order has to match the constructor of kvoxml.Error.
      py::object error = errorType(failure.message, failure.code, Meaning(failure.code),
                                   failure.file, failure.element, failure.line);
      PyErr_SetObject(errorType.ptr(), error.ptr());
    }
  });

  py::class_<DocumentFinding>(m, "_Finding")
      .def_readonly("code", &DocumentFinding::code)
      .def_readonly("meaning", &DocumentFinding::meaning)
      .def_readonly("path", &DocumentFinding::path)
      .def_readonly("line", &DocumentFinding::line)
      .def_readonly("column", &DocumentFinding::column)
      .def_readonly("reason", &DocumentFinding::reason);

  // No constructor is bound, so Python gets documents only from _open. shared_ptr is the holder
  // type because Open returns one. _faces goes through a lambda to receive the Python object
  // itself, which Faces needs as the owner of its shared arrays.
  py::class_<Document, std::shared_ptr<Document>>(m, "Document")
      .def_property_readonly("path", &Document::Path)
      .def_property_readonly("kind", &Document::Kind)
      .def("_info_json", &Document::InfoJson)
      .def("_check", &Document::Check)
      .def("_roundtrip", &Document::Roundtrip)
      .def("_export", &Document::Export)
      .def("_findings", &Document::Findings)
      .def("_annotations", &Document::Annotations)
      .def("_materials", &Document::Materials)
      .def("_mapping", &Document::Mapping)
      .def("_faces",
           [](const py::object& self) { return self.cast<const Document&>().Faces(self); });

  m.def("_open", &Document::Open);
  m.def("_diff_json", &DiffJson);
  m.def("_code_text", &Meaning);
  m.def("_kinds", [] {
    std::vector<std::string> names;
    for (const DocumentKind* kind : DocumentKinds()) names.push_back(kind->Name());
    return names;
  });

  // The list fields are converted on each access, so Python has to assign whole lists: appending
  // to the colour it reads back changes only a copy.
  py::class_<MeshInput>(m, "_MeshInput")
      .def(py::init<>())
      .def_readwrite("vertices", &MeshInput::vertices)
      .def_readwrite("normals", &MeshInput::normals)
      .def_readwrite("triangles", &MeshInput::triangles)
      .def_readwrite("colour", &MeshInput::colour)
      .def_readwrite("identifier", &MeshInput::identifier)
      .def_readwrite("matrix", &MeshInput::matrix)
      .def_readwrite("translation", &MeshInput::translation);
  // The list of _MeshInput becomes a std::vector by copying each item; the array members are
  // references, so the numbers in them are not copied.
  m.def("_write_visualization", &WriteVisualization);
}
