#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/pmi/NUVPMITypes.h>
#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationData.h>

// A surface roughness symbol: how the surface is obtained, where the symbol
// applies, and the texts of its fields in order.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIRoughnessData : public VORNKvoPMIAnnotationData {
 public:
  NUVPMIRoughnessObtentionType GetRoughnessObtention() const { return obtention_; }
  NUVPMIRoughnessApplicabilityType GetRoughnessApplicability() const { return applicability_; }
  int GetRoughnessFieldCount() const { return static_cast<int>(fields_.size()); }
  // The field at index; empty text for an index outside the fields.
  VORNString GetRoughnessFieldAt(int index) const {
    if (index < 0 || index >= GetRoughnessFieldCount()) return VORNString();
    return fields_[static_cast<std::size_t>(index)];
  }

  void SetSpecs(NUVPMIRoughnessObtentionType obtention,
                NUVPMIRoughnessApplicabilityType applicability) {
    obtention_ = obtention;
    applicability_ = applicability;
  }
  void AppendField(const VORNString& text) { fields_.push_back(text); }

 private:
  NUVPMIRoughnessObtentionType obtention_ = kPMIObtentionNotDefined;
  NUVPMIRoughnessApplicabilityType applicability_ = kPMIApplicabilityNotDefined;
  std::vector<VORNString> fields_;
};

using VORNKvoPMIRoughness = VORNKvoPMIRoughnessData;
