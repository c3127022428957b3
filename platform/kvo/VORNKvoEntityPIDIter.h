#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/kvo/VORNKvoPIDIter.h>

// Iterates the identifiers of the model entities a record refers to (linked
// elements, layer members, the owners of an annotation, the bodies a capture
// manages), by value and in order. GetCount gives their number before the first
// Next. The owner must outlive the iterator and stay unchanged while it is used.
class KVOXML_EXPORT VORNKvoEntityPIDIter : public VORNKvoPIDIter {
 public:
  using VORNKvoPIDIter::VORNKvoPIDIter;
};
