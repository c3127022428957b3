/*
 * Supplies the destructor and the defaults of the two optional queries, which report nothing
 * unless a derived exporter overrides them.
 */
#include <kvoxml/platform/viz/VORNVisualizationExporter.h>

VORNVisualizationExporter::~VORNVisualizationExporter() = default;

bool VORNVisualizationExporter::GetBackgroundColor(unsigned short&, unsigned short&,
                                                   unsigned short&) const {
  return false;
}

bool VORNVisualizationExporter::GetBoundingSphere(float*, float&) const { return false; }
