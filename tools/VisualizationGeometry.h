#pragma once

#include <nlohmann/json.hpp>

#include <kvoxml/platform/xml/MOLIDOMElement_var.h>

// The axis-aligned box around the coordinates of the geometry below element: mesh
// vertices ("Vertex") and the points of edges and point sets ("Point", "StartPoint",
// "EndPoint"), each with readable "X", "Y" and "Z". The coordinates are taken as
// written, in the frame of the scene node that holds them. {"coordinates": n,
// "min": [x, y, z], "max": [x, y, z]}, or null when there is no such coordinate.
nlohmann::ordered_json GeometryBoundingBox(const MOLIDOMElement_var& element);
