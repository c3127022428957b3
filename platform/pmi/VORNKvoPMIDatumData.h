#pragma once

#include <memory>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDatumTargetData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIIter.h>

// A datum: a label and the datum targets that define it, which it owns.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIDatumData : public VORNKvoPMIAnnotationData {
 public:
  const VORNString& GetLabel() const { return label_; }
  VORNKvoPMIIter<VORNKvoPMIDatumTargetData> GetDatumTargetIterator() const {
    return VORNKvoPMIIter<VORNKvoPMIDatumTargetData>(&targets_);
  }

  void SetLabel(const VORNString& label) { label_ = label; }
  // A reservation for count targets.
  void SetTargetCount(int count);
  // A new datum target at index (growing the list; a negative index appends),
  // replacing any there.
  VORNKvoPMIDatumTargetData& GetNewDatumTarget(int index);

 private:
  VORNString label_;
  std::vector<std::unique_ptr<VORNKvoPMIDatumTargetData>> targets_;
};

using VORNKvoPMIDatum = VORNKvoPMIDatumData;
