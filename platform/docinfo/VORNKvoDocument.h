#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/docinfo/VORNKvoDocumentInformation.h>

// A document of the translated model, with its descriptive information. A value:
// copies are independent.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoDocument {
 public:
  VORNKvoDocument() = default;
  explicit VORNKvoDocument(const VORNKvoDocumentInformation& information)
      : information_(information) {}
  virtual ~VORNKvoDocument();

  // A copy of the document's information (a record with no field set by default).
  VORNKvoDocumentInformation GetPartInformation() const { return information_; }
  void SetPartInformation(const VORNKvoDocumentInformation& information) {
    information_ = information;
  }

 private:
  VORNKvoDocumentInformation information_;
};
