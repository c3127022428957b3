/*
 * Keeps a typed handle to the reference array and passes the same array to the base class's
 * overload.
 */
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmExporter.h>

VORNDefaultVisualizationAsmExporter::~VORNDefaultVisualizationAsmExporter() = default;

VORNResult VORNDefaultVisualizationAsmExporter::SetAsmReferences(
    VORNDefaultVisualizationAsmReferenceArray* references) {
  if (!references) return VORN_NULL_ARGUMENT;
  references_.Reset(references);
  // The explicit handle selects the inherited overload; the raw pointer would select this method
  // again and recurse without end.
  SetAsmReferences(VORNVisualizationAsmReferenceArrayHandle(references));
  return VORN_SUCCESS;
}
