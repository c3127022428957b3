#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDocument.h>

// A representation of a part that is to be written: its document names the
// output file.
class KVOXML_EXPORT VORNRepresentation {
 public:
  // Shares document, which may be null.
  explicit VORNRepresentation(VORNDocument* document) : document_(document) {}
  virtual ~VORNRepresentation();

  // The document, owned by the representation; null when there is none.
  virtual VORNDocument* GetDocument() const { return document_.GetImpl(); }

 private:
  VORNUseCountedHolder<VORNDocument> document_;
};
