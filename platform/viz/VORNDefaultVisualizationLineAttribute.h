#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// The line weight and style of a node; each may be unset.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationLineAttribute : public VORNUseCounted {
 public:
  // Line styles; the numbers are stored in documents. 0 is undefined.
  enum VORNVisualizationLineStyle : int {
    kUndefined = 0,
    kSolid = 1,
    kDashDot = 2,
    kDash = 3,
    kDot = 4,
    kDashDotDot = 5,
    kDashDotDotDot = 6,
    kLongDash = 7,
    kCenter = 8,
    kPhantom = 9,
    kCurveBatting = 10,
    kFenceCircle = 11,
    kFenceSquare = 12,
    kSupplyLineGas = 13,
    kSupplyLineHotWater = 14,
    kTracks = 15,
  };

  VORNDefaultVisualizationLineAttribute() = default;

  VORNResult SetLineWeight(double weight) {
    weight_ = weight;
    hasWeight_ = true;
    return VORN_SUCCESS;
  }
  VORNResult SetLineStyle(int style) {
    style_ = style;
    hasStyle_ = true;
    return VORN_SUCCESS;
  }
  // False, output unchanged, when the value is unset.
  bool GetLineWeight(double& weight) const {
    if (hasWeight_) weight = weight_;
    return hasWeight_;
  }
  bool GetLineStyle(int& style) const {
    if (hasStyle_) style = style_;
    return hasStyle_;
  }

 protected:
  ~VORNDefaultVisualizationLineAttribute() override = default;

 private:
  double weight_ = 0;
  int style_ = 0;
  bool hasWeight_ = false;
  bool hasStyle_ = false;
};

using VORNVisualizationLineAttributeHandle =
    VORNUseCountedHolder<VORNDefaultVisualizationLineAttribute>;
