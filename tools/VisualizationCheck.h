#pragma once

#include <string>

#include "tools/DocumentKind.h"

#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>

class VORNVisualizationExporter;

// What `check` looks at beyond the readers' own codes.

// The faces and edges of meshes, the edges of wires and the point arrays of point
// sets of the scene nodes below element (a "VisuData" or a "PSReferences"), as
// written (edges only where they are written as polylines: points and indices).
int GeometryItemsWritten(const MOLIDOMElement_var& element);
// The same items as the part visualization reader restored them into exporter.
int GeometryItemsRestored(const VORNVisualizationExporter& exporter);
// A finding for items the reader left out (the reader skips an item it cannot
// read, such as one whose count claims more points than it holds, without a code).
void AddLeftOutGeometry(const std::string& where, int written, int restored,
                        ToolWarnings& findings);

// A finding, named by the element's path and place, for every coordinate, normal
// or placement component ("X", "Y", "Z", "NX", "NY", "NZ", "U", "V", "W") of the
// document whose text is a number that is not finite ("nan", "inf"): no reader
// refuses one, and nothing that draws or places geometry can use it.
void AddNonFiniteNumbers(const NUVXmlDocReader& document, ToolWarnings& findings);
