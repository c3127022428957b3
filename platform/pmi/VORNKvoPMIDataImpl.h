#pragma once

#include <memory>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationSetData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIIter.h>

// The PMI of a part: its annotation sets, which it owns. Shared through
// VORNUseCountedHolder. Records handed out by reference stay the container's and
// live as long as it does.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIDataImpl : public VORNUseCounted {
 public:
  VORNKvoPMIDataImpl();

  VORNKvoPMIIter<VORNKvoPMIAnnotationSetData> GetSetIterator() const {
    return VORNKvoPMIIter<VORNKvoPMIAnnotationSetData>(&sets_);
  }
  // The number of annotations over all sets (the annotations of every view, callout
  // dimensions included).
  int GetAnnotationTotalCount() const;

  // A reservation for count sets.
  void SetAnnotationSetCount(int count);
  // The set at index, made (with the list grown) when there is none; a negative
  // index appends a new set.
  VORNKvoPMIAnnotationSetData& GetOrCreateAnnotationSet(int index);

 protected:
  ~VORNKvoPMIDataImpl() override;

 private:
  std::vector<std::unique_ptr<VORNKvoPMIAnnotationSetData>> sets_;
};
