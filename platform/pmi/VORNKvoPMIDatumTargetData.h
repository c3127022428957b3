#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/pmi/NUVPMITypes.h>
#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationData.h>

// A datum target: a label, its shape, whether it carries a diameter, the texts
// above and below its line, and two positions in model space.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIDatumTargetData : public VORNKvoPMIAnnotationData {
 public:
  const VORNString& GetLabel() const { return label_; }
  // position1 and position2 receive three components each (when not null).
  void GetInfo(NUVPMIDatumTargetType& type, bool& hasDiameter, VORNString& upperText,
               VORNString& lowerText, float* position1, float* position2) const;

  void SetLabel(const VORNString& label) { label_ = label; }
  // position1 and position2 hold three components each; null gives the origin.
  void SetInfo(NUVPMIDatumTargetType type, bool hasDiameter, const VORNString& upperText,
               const VORNString& lowerText, const float* position1, const float* position2);

 private:
  VORNString label_;
  NUVPMIDatumTargetType type_ = kPMIDatumTargetUnknown;
  bool hasDiameter_ = false;
  VORNString upperText_;
  VORNString lowerText_;
  float position1_[3] = {0, 0, 0};
  float position2_[3] = {0, 0, 0};
};

using VORNKvoPMIDatumTarget = VORNKvoPMIDatumTargetData;
