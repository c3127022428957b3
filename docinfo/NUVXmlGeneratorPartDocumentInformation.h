#pragma once

#include <kvoxml/docinfo/NUVXmlGeneratorDocumentInformation.h>
#include <kvoxml/platform/assembly/VORNKvoInputPSReference.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// Writes "PartDocInfo": the information of one part's document, taken from the
// part's product-structure reference.
class KVOXML_EXPORT NUVXmlGeneratorPartDocumentInformation
    : public NUVXmlGeneratorDocumentInformation {
 public:
  // Keeps its own copy of the reference handle (it shares the reference), so the
  // caller keeps what it passed; null gives a generator without reference.
  explicit NUVXmlGeneratorPartDocumentInformation(const VORNKvoInputPSReference* reference);
  NUVXmlGeneratorPartDocumentInformation(const NUVXmlGeneratorPartDocumentInformation& other);
  NUVXmlGeneratorPartDocumentInformation& operator=(
      const NUVXmlGeneratorPartDocumentInformation& other);
  ~NUVXmlGeneratorPartDocumentInformation() override;

  MOLUnicodeString GetMainNodeName() const override;
  // "Documents" with "ReferenceName", one "PartDocumentInfo" and "DocumentCount" 1.
  // VORN_NO_DATA, writing nothing, without a reference (or with an empty one).
  VORNResult Generate(MOLIDOMElement_var& mainElement) override;

 private:
  VORNUseCountedHolder<VORNKvoInputPSReference> reference_;
};
