#pragma once

#include <string>
#include <vector>

#include "platform/viz/VORNDefaultVisualizationExporter.h"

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

// An exporter whose scene root holds one mesh leaf with mesh as its one face.
VORNDefaultVisualizationExporter MakeExporter(const Mesh& mesh);

// Writes exporter's document at path through the library's entry point; returns
// its result.
long LibraryWrite(VORNDefaultVisualizationExporter& exporter, const std::string& path);

// Writes the same bytes with the XML library alone; false on failure.
bool PlainWrite(const Mesh& mesh, const std::string& path);

std::string ReadFile(const std::string& path);

}  // namespace meshworkload
