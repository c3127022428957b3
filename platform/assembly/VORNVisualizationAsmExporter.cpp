/*
 * Lends the stored array to the caller; the call succeeds even when none was set.
 */
#include <kvoxml/platform/assembly/VORNVisualizationAsmExporter.h>

VORNVisualizationAsmExporter::~VORNVisualizationAsmExporter() = default;

VORNResult VORNVisualizationAsmExporter::GetAsmReferences(
    VORNVisualizationAsmReferenceArray*& references) const {
  references = references_.GetImpl();
  return VORN_SUCCESS;
}
