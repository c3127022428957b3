#pragma once

#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>

// The built-in sample visualization that `kvoxml sample` writes: a part with a
// root, a geometry group (meshes, wireframes, point sets) and a PMI group with a
// note, a datum, a dimension, a tolerance and a roughness, with colours, a hidden node, a
// transform, a background colour and a bounding sphere; a mesh with two visual
// materials and their textures; two views and two captures.
class SampleVisualization {
 public:
  static VORNDefaultVisualizationExporter MakeExporter();
};
