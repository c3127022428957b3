#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/docinfo/VORNKvoDocument.h>

// The document behind a product-structure reference: a part's file or a
// sub-assembly's. A value: copies are independent.
class KVOXML_EXPORT VORNKvoPartDocument : public VORNKvoDocument {
 public:
  VORNKvoPartDocument() = default;
  explicit VORNKvoPartDocument(const VORNKvoDocumentInformation& information)
      : VORNKvoDocument(information) {}
  ~VORNKvoPartDocument() override;
};
