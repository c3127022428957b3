#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNVisualizationExporter.h>

// One reference of an assembly visualization: the part visualization of one
// product-structure reference, with the identifier that links it to that
// reference. Shared by use count (VORNVisualizationAsmReferenceHandle).
class KVOXML_EXPORT VORNVisualizationAsmReference : public VORNUseCounted {
 public:
  // The identifier of the product-structure reference (its GetPID); empty when
  // the reference is not known.
  virtual VORNString GetPID() const = 0;
  // The part visualization; the reference keeps ownership.
  virtual const VORNVisualizationExporter& GetVisualization() const = 0;

 protected:
  VORNVisualizationAsmReference() = default;
  ~VORNVisualizationAsmReference() override;
};

using VORNVisualizationAsmReferenceHandle = VORNUseCountedHolder<VORNVisualizationAsmReference>;
