#pragma once

#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReference.h>
#include <kvoxml/platform/assembly/VORNVisualizationAsmReferenceArray.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// The array of assembly visualization references that a reader fills. Make it with
// new and hand it to a handle.
//
// The writer needs none of its values; each reference's part visualization needs
// what VORNDefaultVisualizationExporter says.
class KVOXML_EXPORT VORNDefaultVisualizationAsmReferenceArray
    : public VORNVisualizationAsmReferenceArray {
 public:
  VORNDefaultVisualizationAsmReferenceArray() = default;

  // Appends reference, taking a use of it; VORN_NULL_ARGUMENT, nothing appended,
  // for null.
  VORNResult AddAsmReference(VORNVisualizationAsmReference* reference);
  // The reference at index when it is a VORNDefaultVisualizationAsmReference; null
  // otherwise and outside 0 to GetCount() - 1. The array keeps ownership.
  const VORNDefaultVisualizationAsmReference* GetDefaultAsmReference(int index) const;

 protected:
  ~VORNDefaultVisualizationAsmReferenceArray() override;
};

using VORNDefaultVisualizationAsmReferenceArrayHandle =
    VORNUseCountedHolder<VORNDefaultVisualizationAsmReferenceArray>;
