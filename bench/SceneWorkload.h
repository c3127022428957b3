#pragma once

#include <string>

#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>

// A scene graph of many nodes whose leaves hold empty mesh bodies, so that the
// walk itself is what costs: a flat graph (one group holding every leaf) and a
// hierarchical one (groups of ten, three levels deep).
namespace sceneworkload {

enum class Shape { kFlat, kHierarchical };

// An exporter over a graph of about nodes nodes (made tells how many): "Root",
// "Geometry", "Meshes" and under it the leaves, directly (flat) or through three
// levels of groups of ten (hierarchical).
VORNDefaultVisualizationExporter MakeExporter(Shape shape, int nodes, int& made);

// Writes the same bytes as the library writes for exporter, with the XML library
// alone, walking the same scene graph; false on failure.
bool PlainWrite(const VORNDefaultVisualizationExporter& exporter, const std::string& path);

}  // namespace sceneworkload
