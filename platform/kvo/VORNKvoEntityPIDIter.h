#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/kvo/VORNKvoPIDIter.h"

// Iterates the identifiers of the model entities a record refers to (the owners
// of an annotation, the bodies a capture manages, the entities on a layer), by
// value, in order. The owner of the identifiers must outlive the iterator.
class KVOXML_EXPORT VORNKvoEntityPIDIter : public VORNKvoPIDIter {
 public:
  using VORNKvoPIDIter::VORNKvoPIDIter;
};
