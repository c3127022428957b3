#pragma once

#include <string>
#include <vector>

#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>

// One mesh of a given number of triangles: a grid of vertices with a normal each
// and one triangle list, written as a part visualization document.
namespace meshworkload {

struct Mesh {
  std::vector<float> vertices;  // x, y, z
  std::vector<float> normals;   // x, y, z, one per vertex
  std::vector<int> indices;     // three per triangle
};

// A grid mesh of exactly triangles triangles (an even number).
Mesh MakeMesh(int triangles);

// An exporter whose scene root holds a geometry group, a meshes group and in it
// one mesh leaf with mesh as its one face.
VORNDefaultVisualizationExporter MakeExporter(const Mesh& mesh);

// Writes exporter's document at path through the library's entry point; returns
// its result.
long LibraryWrite(VORNDefaultVisualizationExporter& exporter, const std::string& path);

// Writes the same bytes with the XML library alone; false on failure.
bool PlainWrite(const Mesh& mesh, const std::string& path);

// Reads the document at path back through the library's entry point into
// exporter, which must be new; returns its result.
long LibraryRead(const std::string& path, VORNDefaultVisualizationExporter& exporter);
// A new exporter over the document at path, for LibraryRead.
VORNDefaultVisualizationExporter ReaderFor(const std::string& path);
// The one face of the one mesh of what LibraryRead restored, as arrays.
Mesh Extract(const VORNDefaultVisualizationExporter& exporter);

// Loads the document at path with the XML library alone and converts its
// vertices, normals and indices into mesh; false on failure.
bool PlainRead(const std::string& path, Mesh& mesh);

// True when a and b hold the same values, every float bit for bit.
bool SameMesh(const Mesh& a, const Mesh& b);

}  // namespace meshworkload
