#pragma once

#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>

// The built-in sample visualization that `kvoxml sample` writes: the machined
// bracket of tools/SampleBracket.h, one face per model face with its identifier
// (triangles, strips, fans, and the top face as an edge-loop polygon with its
// holes), its edges as wires with their exact curves, inspection points, and the
// visual PMI of the part data (notes, a datum with its filled symbol, dimensions,
// tolerances, a roughness), each annotation attached to the faces the part data
// names. Visual materials (a painted coat with textures, machined steel, a clear
// cap), face colours, a hidden stock block on a layer with a transform, two views
// and three captures (perspective, plan, a section with a clipping plane).
class SampleVisualization {
 public:
  static VORNDefaultVisualizationExporter MakeExporter();
  // A socket head cap screw M8 x 30 in zinc-plated steel: its head (13 mm across,
  // 8 mm high) stands on z = 0, its shank runs down to z = -30.
  static VORNDefaultVisualizationExporter MakeBoltExporter();
};
