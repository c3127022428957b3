#pragma once

#include "platform/assembly/VORNVisualizationAsmReference.h"
#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNString.h"
#include "platform/viz/VORNDefaultVisualizationExporter.h"

// The assembly visualization reference that users fill: an identifier, a name and
// a part visualization built with the setters of VORNDefaultVisualizationExporter (which
// share every object handed to them). Make it with new and hand it to a handle.
class KVOXML_EXPORT VORNDefaultVisualizationAsmReference : public VORNVisualizationAsmReference {
 public:
  VORNDefaultVisualizationAsmReference() = default;
  VORNDefaultVisualizationAsmReference(const VORNString& pid,
                                       const VORNDefaultVisualizationExporter& visualization)
      : pid_(pid), visualization_(visualization) {}

  VORNString GetPID() const override { return pid_; }
  void SetPID(const VORNString& pid) { pid_ = pid; }
  // The reference's name, as a reader of the document restores it; empty by default.
  const VORNString& GetReferenceName() const { return name_; }
  void SetReferenceName(const VORNString& name) { name_ = name; }

  const VORNVisualizationExporter& GetVisualization() const override { return visualization_; }
  // The part visualization, for filling.
  VORNDefaultVisualizationExporter& GetDefaultVisualization() { return visualization_; }

 protected:
  ~VORNDefaultVisualizationAsmReference() override;

 private:
  VORNString pid_;
  VORNString name_;
  VORNDefaultVisualizationExporter visualization_;
};
