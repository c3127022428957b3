#pragma once

#include <memory>
#include <string>
#include <vector>

class VORNVisualizationExporter;

// The two files glTF can be: binary (one .glb file) or JSON (one .gltf file, its
// buffer embedded as a base64 data URI, so that nothing is written beside it).
enum class GltfFileFormat { kBinary, kJson };

// How a visualization is turned into glTF.
struct GltfExportOptions {
  // Documents are Z-up; glTF is Y-up. When true the top node turns Z up into Y up.
  bool zUp = true;
  // Hidden nodes, faces and edges keep their nodes but lose their geometry unless
  // this is true.
  bool includeHidden = false;
  // Metres per unit of the document's coordinates; 0 takes the visualization's own
  // unit, or millimetres when it states none. glTF is in metres: the top node scales.
  double metresPerUnit = 0;
  GltfFileFormat format = GltfFileFormat::kBinary;
};

// Figures of what was written and, by kind, of what was left out.
struct GltfExportFigures {
  long long vertices = 0;      // vertices of triangle primitives
  long long triangles = 0;     // triangles written (strips, fans and edge loops converted)
  long long lineVertices = 0;  // vertices of line primitives
  long long segments = 0;      // line segments written
  long long points = 0;        // points written
  long long materials = 0;     // glTF materials
  long long cameras = 0;       // cameras of captures and views
  long long annotations = 0;   // annotation nodes of visual PMI
  long long instances = 0;     // instances of an assembly placed

  // Left out, each with what it holds:
  long long droppedIndices = 0;       // triangles, segments, points indexing past their vertices
  long long nonFinitePrimitives = 0;  // faces, edges, point sets with coordinates not finite
  long long nonFinitePlacements = 0;  // scene nodes and instances placed by numbers not finite
  long long droppedNodes = 0;         // scene nodes nested past 256 levels below the root
  long long untriangulatedLoops = 0;  // edge-loop polygons whose loops bound no region
  long long textures = 0;             // textures of visual materials (a document has no pixels)
  long long clippingPlanes = 0;       // clipping planes of captures (glTF has none)
  long long unusableCameras = 0;      // captures and views whose camera cannot be placed
  long long unknownInstances = 0;     // instances of references the document does not hold
  long long unreadDisplay = 0;        // placements, materials, loops that could not be read
  // Placed at the assembly's origin: references with geometry that no instance places.
  long long unplacedReferences = 0;
  // Not left out, only counted: triangles of strips whose corners repeat (their joins).
  long long degenerateTriangles = 0;
};

// One line per kind of thing left out (or placed at the origin), naming it and its
// count, in a fixed order; empty when nothing was.
std::vector<std::string> GltfLeftOut(const GltfExportFigures& figures);

// Builds one glTF 2.0 file from part visualizations, in time linear in their size.
//
// A part (AddPart) keeps its scene graph as glTF nodes: each scene node is a node
// with its placement, each leaf one mesh, each annotation a node named after it
// holding its lines and filled areas, its texts in the node's extras. Its captures
// and views become cameras. An assembly is made of references (AddReference),
// each one mesh built once with the placements of its scene graph applied, and of
// instances (AddInstance), each one node that uses its reference's mesh.
//
// Visual materials become glTF materials (diffuse colour to base colour,
// transparency to alpha with blending, emissive colour); a node's first visual
// material dresses its geometry and everything below it. Colours of nodes, faces
// and edges become materials too, and win over a visual material's colour.
class GltfExport {
 public:
  explicit GltfExport(const GltfExportOptions& options = GltfExportOptions());
  ~GltfExport();
  GltfExport(const GltfExport&) = delete;
  GltfExport& operator=(const GltfExport&) = delete;

  // The name of the top node (the document's name).
  void SetName(const std::string& name);

  // The part, placed once under the top node.
  void AddPart(const VORNVisualizationExporter& part);
  // A reference of an assembly; returns its number for AddInstance. A reference
  // that no instance places is put at the assembly's origin when the file is
  // written, if it has geometry.
  int AddReference(const VORNVisualizationExporter& part, const std::string& name);
  // An instance of reference under the top node, placed by a 3x3 matrix given row
  // by row and a translation (a point p of the reference goes to M p + t). False
  // when it is left out: an unknown reference, or a placement that is not finite.
  bool AddInstance(int reference, const std::string& name, const double matrix[9],
                   const double translation[3]);

  const GltfExportFigures& GetFigures() const;

  // Writes the file in the format of the options; false with a message when it
  // cannot be written. Call it once, after the parts and instances are added.
  bool Write(const std::string& path, std::string& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Writes one part visualization to path, placed once. False with a message when
// the file cannot be written; figures, when given, receive the counts.
bool ExportPartVisualizationToGltf(const VORNVisualizationExporter& part, const std::string& name,
                                   const std::string& path, const GltfExportOptions& options,
                                   GltfExportFigures* figures, std::string& error);

// One instance of an assembly: its name, the name of the reference it places, and
// its placement as the columns U, V, W of its 3x3 matrix and its translation T
// (a point p of the reference goes to p.x U + p.y V + p.z W + T).
struct GltfAssemblyInstance {
  std::string name;
  std::string reference;
  double u[3] = {1, 0, 0};
  double v[3] = {0, 1, 0};
  double w[3] = {0, 0, 1};
  double t[3] = {0, 0, 0};
};

// One reference of an assembly: its name and its part visualization (not owned).
struct GltfAssemblyReference {
  std::string name;
  const VORNVisualizationExporter* visualization = nullptr;
};

// Writes an assembly to path: each reference one mesh (the first reference of a
// name counts), each instance a node using it. Instances of references not given
// are left out and counted. False with a message when the file cannot be written.
bool ExportAssemblyToGltf(const std::vector<GltfAssemblyReference>& references,
                          const std::vector<GltfAssemblyInstance>& instances,
                          const std::string& name, const std::string& path,
                          const GltfExportOptions& options, GltfExportFigures* figures,
                          std::string& error);
