#pragma once

#include <memory>
#include <string>
#include <vector>

class VORNVisualizationExporter;

// How a visualization is turned into glTF.
struct GltfExportOptions {
  // Documents are Z-up; glTF is Y-up. When true the top node turns Z up into Y up.
  bool zUp = true;
  // Hidden nodes, faces and edges keep their nodes but lose their geometry unless
  // this is true.
  bool includeHidden = false;
};

// Figures of what was written.
struct GltfExportFigures {
  long long vertices = 0;      // vertices of triangle primitives
  long long triangles = 0;     // triangles written (strips and fans converted)
  long long lineVertices = 0;  // vertices of line primitives
  long long segments = 0;      // line segments written
  long long points = 0;        // points written
  // Triangles, segments and points left out because an index lies outside the
  // vertices, and faces left out because a coordinate is not a finite number.
  long long droppedIndices = 0;
  long long droppedFaces = 0;
  // Scene nodes one level past the nesting limit (256 levels below the root), each
  // left out with everything below it (which is not walked, so not counted).
  long long droppedNodes = 0;
  // Triangles left out because two of their corners are the same vertex (the
  // joins of strips).
  long long degenerateTriangles = 0;
};

// Builds one binary glTF 2.0 file from part visualizations. A part is turned into
// meshes once (AddPart) and placed any number of times (AddInstance): a single
// part is placed once, an assembly places each reference at each of its
// instances, so that every reference is one set of meshes shared by its nodes.
//
// Placements are a 3x3 matrix given row by row and a translation, mapping a point
// p of the child to M p + t in the parent; null pointers mean identity.
class GltfExport {
 public:
  explicit GltfExport(const GltfExportOptions& options = GltfExportOptions());
  ~GltfExport();
  GltfExport(const GltfExport&) = delete;
  GltfExport& operator=(const GltfExport&) = delete;

  // Turns the scene graph of part into meshes and materials; returns the part's
  // number for AddInstance. A part without a scene root gives a part with no nodes.
  // The first part added decides the length unit of the file (glTF is in metres).
  int AddPart(const VORNVisualizationExporter& part, const std::string& name);
  // Adds an empty node under parent (-1: the top of the scene) with a placement;
  // returns the node's number for use as a parent.
  int AddGroup(int parent, const std::string& name, const double* matrix,
               const double* translation);
  // Adds a node under parent with a placement, holding a copy of the part's scene
  // graph whose nodes share the part's meshes; returns the node's number, -1 for
  // an unknown part or parent. With an empty name and no placement the part's
  // root node goes under parent directly and its number is returned.
  int AddInstance(int part, int parent, const std::string& name, const double* matrix,
                  const double* translation);

  const GltfExportFigures& GetFigures() const;

  // Writes the binary file; false with a message when it cannot be written. Call
  // it once, after the parts and instances are added.
  bool WriteBinary(const std::string& path, std::string& error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Writes one part visualization to path as binary glTF, placed once. False with a
// message when the file cannot be written; figures, when given, receive the counts.
bool ExportPartVisualizationToGlb(const VORNVisualizationExporter& part, const std::string& name,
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

// Writes an assembly to path as binary glTF: each reference that is placed becomes
// one set of meshes (the first reference of a name counts), each instance a node
// under the top node with its placement. Instances of references not given are
// left out and counted in unknownInstances. False with a message when the file
// cannot be written.
bool ExportAssemblyToGlb(const std::vector<GltfAssemblyReference>& references,
                         const std::vector<GltfAssemblyInstance>& instances,
                         const std::string& name, const std::string& path,
                         const GltfExportOptions& options, GltfExportFigures* figures,
                         int* unknownInstances, std::string& error);
