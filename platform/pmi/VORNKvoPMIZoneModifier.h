#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/pmi/NUVPMITypes.h>

// A modifier of a tolerance zone or of a datum entry, with an optional magnitude.
class KVOXML_EXPORT VORNKvoPMIZoneModifier {
 public:
  VORNKvoPMIZoneModifier(NUVPMIToleranceModifier type, bool hasMagnitude, double magnitude)
      : type_(type), hasMagnitude_(hasMagnitude), magnitude_(hasMagnitude ? magnitude : 0.0) {}

  NUVPMIToleranceModifier GetZoneModifierType() const { return type_; }
  // False (output unchanged) when the modifier has no magnitude.
  bool GetZoneModifierMagnitude(double& magnitude) const {
    if (!hasMagnitude_) return false;
    magnitude = magnitude_;
    return true;
  }

 private:
  NUVPMIToleranceModifier type_;
  bool hasMagnitude_;
  double magnitude_;
};
