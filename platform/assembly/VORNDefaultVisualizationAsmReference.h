#pragma once

#include <kvoxml/platform/assembly/VORNVisualizationAsmReference.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>

// The assembly visualization reference that users fill: an identifier, a name and
// a part visualization built with the setters of VORNDefaultVisualizationExporter (which
// share every object handed to them). Make it with new and hand it to a handle.
//
// The writer needs none of its values; the part visualization needs what
// VORNDefaultVisualizationExporter says.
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
  VORNResult SetReferenceName(const VORNString& name) {
    name_ = name;
    return VORN_SUCCESS;
  }

  const VORNVisualizationExporter& GetVisualization() const override { return visualization_; }
  // The part visualization, for filling.
  VORNDefaultVisualizationExporter& GetDefaultVisualization() { return visualization_; }
  const VORNDefaultVisualizationExporter& GetDefaultVisualization() const { return visualization_; }

  // The parts of the part visualization, as a reader hands them over; each shares
  // what it is given (an empty handle removes that part) and succeeds.
  VORNResult SetViews(const VORNVisualizationViewArrayHandle& views) {
    return visualization_.SetViews(views);
  }
  VORNResult SetCaptures(const VORNVisualizationCaptureArrayHandle& captures) {
    return visualization_.SetCaptures(captures);
  }
  VORNResult SetSceneRoot(const VORNVisualizationSceneGraphNodeHandle& root) {
    return visualization_.SetSceneRoot(root);
  }
  VORNResult SetVisualizationDataSharing(VORNVisualizationDataSharing sharing) {
    return visualization_.SetVisualizationDataSharing(sharing);
  }
  VORNResult SetVisualizationUnit(VORNUnit unit) {
    return visualization_.SetVisualizationUnit(unit);
  }

 protected:
  ~VORNDefaultVisualizationAsmReference() override;

 private:
  VORNString pid_;
  VORNString name_;
  VORNDefaultVisualizationExporter visualization_;
};
