/*
 * Appends references through the base array and looks them up again by their default type.
 */
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReferenceArray.h>

VORNDefaultVisualizationAsmReferenceArray::~VORNDefaultVisualizationAsmReferenceArray() = default;

VORNResult VORNDefaultVisualizationAsmReferenceArray::AddAsmReference(
    VORNVisualizationAsmReference* reference) {
  if (!reference) return VORN_NULL_ARGUMENT;
  Add(VORNVisualizationAsmReferenceHandle(reference));
  return VORN_SUCCESS;
}

const VORNDefaultVisualizationAsmReference*
VORNDefaultVisualizationAsmReferenceArray::GetDefaultAsmReference(int index) const {
  // The cast gives null for a null pointer as well as for a reference of another class, so callers
  // must test the result.
  return dynamic_cast<const VORNDefaultVisualizationAsmReference*>(Get(index).GetImpl());
}
