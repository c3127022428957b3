#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>

// What every body (mesh, wire, points) carries besides its items: a display name,
// the mechanical identifier of its model entity and its geometry type. A base of
// the body classes, not used on its own. Each value is optional for the writer; a
// geometry type other than kBody, kConstruction and kCapturedGeometry is not written.
class KVOXML_EXPORT VORNDefaultVisualizationBodyInfo {
 public:
  // Geometry types; the numbers are stored in documents.
  enum GeometryType : int { kBody = 1, kConstruction = 2, kCapturedGeometry = 3 };

  VORNResult SetDisplayName(const VORNString& name) { return Set(name_, hasName_, name); }
  VORNResult SetMechanicalID(const VORNString& id) { return Set(mechanicalId_, hasId_, id); }
  VORNResult SetGeometryType(int type) {
    geometryType_ = type;
    hasType_ = true;
    return VORN_SUCCESS;
  }

  // Each false, output unchanged, when the value was never set.
  bool GetDisplayName(VORNString& name) const { return Get(name_, hasName_, name); }
  bool GetMechanicalID(VORNString& id) const { return Get(mechanicalId_, hasId_, id); }
  bool GetGeometryType(int& type) const {
    if (hasType_) type = geometryType_;
    return hasType_;
  }

 protected:
  VORNDefaultVisualizationBodyInfo() = default;
  ~VORNDefaultVisualizationBodyInfo() = default;

 private:
  static VORNResult Set(VORNString& field, bool& flag, const VORNString& value) {
    field = value;
    flag = true;
    return VORN_SUCCESS;
  }
  static bool Get(const VORNString& field, bool flag, VORNString& out) {
    if (flag) out = field;
    return flag;
  }

  VORNString name_, mechanicalId_;
  int geometryType_ = kBody;
  bool hasName_ = false, hasId_ = false, hasType_ = false;
};
