#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/pmi/NUVPMITypes.h>
#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationData.h>

// A dimension: its measured value (or, for a coordinate dimension, three
// coordinates) with unit and precision, optional tolerances and fake value, the
// texts around the value and the dimension line.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIDimensionData : public VORNKvoPMIAnnotationData {
 public:
  void GetType(NUVPMIDimensionMainType& main, NUVPMIDimensionSubType& sub,
               NUVPMICalloutFeatureAnnotationType& callout) const {
    main = main_;
    sub = sub_;
    callout = callout_;
  }
  bool IsDriving() const { return driving_; }
  void GetCoordValue(double& x, double& y, double& z) const {
    x = coord_[0];
    y = coord_[1];
    z = coord_[2];
  }
  void GetValue(double& value, NUVPMIUnit& unit, double& precision) const {
    value = value_;
    unit = unit_;
    precision = precision_;
  }
  // False (outputs unchanged) when the dimension has no numerical tolerances.
  bool GetNumericalTolerances(double& upper, double& lower) const;
  double GetTolerancePrecisionValue() const { return tolerancePrecision_; }
  // False (outputs unchanged) when both tolerance texts are empty.
  bool GetAlphanumericalTolerances(VORNString& upper, VORNString& lower) const;
  // False (output unchanged) unless the fake value is numerical.
  bool GetFakeNumericalValue(double& value) const;
  // False (output unchanged) unless the fake value is a text, or a numerical fake
  // value carries a text as well.
  bool GetFakeAlphanumericalValue(VORNString& text) const;
  // The eight texts around the value: prefix, suffix, before, after, upper, lower,
  // hole callout, below. False (outputs unchanged) when the dimension has none.
  bool GetTexts(VORNString* texts) const;
  // start and end are (u, v) pairs.
  void GetDimensionLine(float* start, float* end, NUVPMIArrowSymbol& startArrow,
                        NUVPMIArrowSymbol& endArrow, bool& reversed) const;
  // The four further (u, v) pairs of the dimension line, as u0, v0, ... u3, v3.
  const float* GetDimensionLineExtraPoints() const { return lineExtra_; }

  // The callout type stays kPMICalloutNone unless set.
  void SetType(NUVPMIDimensionMainType main, NUVPMIDimensionSubType sub) {
    main_ = main;
    sub_ = sub;
  }
  void SetCalloutFeatureAnnotationType(NUVPMICalloutFeatureAnnotationType callout) {
    callout_ = callout;
  }
  void SetDrivingFlag(bool driving) { driving_ = driving; }
  void SetCoordDimensionValue(double x, double y, double z) {
    coord_[0] = x;
    coord_[1] = y;
    coord_[2] = z;
  }
  void SetDimensionValue(double value, NUVPMIUnit unit, double precision) {
    value_ = value;
    unit_ = unit;
    precision_ = precision;
  }
  // numerical says whether upper and lower are numerical tolerances; the texts are
  // the alphanumerical tolerances (empty texts: none).
  void SetDimensionTolerances(double upper, double lower, bool numerical, double precision,
                              const VORNString& textUpper, const VORNString& textLower);
  // flag false removes the fake value.
  void SetDimensionFakeValue(bool flag, NUVPMIDimensionFakeType type, const VORNString& text,
                             double number);
  // The eight texts, in the order of GetTexts.
  void SetDimensionTexts(const VORNString& prefix, const VORNString& suffix,
                         const VORNString& before, const VORNString& after, const VORNString& upper,
                         const VORNString& lower, const VORNString& holeCallout,
                         const VORNString& below);
  // start, end and the four further points are (u, v) pairs; any may be null for (0, 0).
  void SetDimensionLines(NUVPMIArrowSymbol startArrow, const float* start,
                         NUVPMIArrowSymbol endArrow, const float* end, bool reversed,
                         const float* extra1, const float* extra2, const float* extra3,
                         const float* extra4);

 private:
  NUVPMIDimensionMainType main_ = kPMIDimensionUnknown;
  NUVPMIDimensionSubType sub_ = kPMIDimensionSubUnknown;
  NUVPMICalloutFeatureAnnotationType callout_ = kPMICalloutNone;
  bool driving_ = false;
  double coord_[3] = {0, 0, 0};
  double value_ = 0;
  NUVPMIUnit unit_ = kPMIUnitUnknown;
  double precision_ = 0;
  bool numericalTolerances_ = false;
  double upper_ = 0;
  double lower_ = 0;
  double tolerancePrecision_ = -1.0;
  VORNString textUpper_;
  VORNString textLower_;
  bool fake_ = false;
  NUVPMIDimensionFakeType fakeType_ = kPMIFakeNone;
  VORNString fakeText_;
  double fakeNumber_ = 0;
  bool hasTexts_ = false;
  VORNString texts_[8];
  float lineStart_[2] = {0, 0};
  float lineEnd_[2] = {0, 0};
  NUVPMIArrowSymbol startArrow_ = kPMIArrowNone;
  NUVPMIArrowSymbol endArrow_ = kPMIArrowNone;
  bool reversed_ = false;
  float lineExtra_[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

using VORNKvoPMIDimension = VORNKvoPMIDimensionData;
