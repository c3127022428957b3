#pragma once

#include <unordered_set>

#include <kvoxml/docinfo/NUVXmlGeneratorDocumentInformation.h>
#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNDynamicArray.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/docinfo/VORNKvoDocumentInformation.h>

// Writes "AsmDocInfo": the information of an assembly's root document and of each
// distinct sub-assembly document of its product structure, all as direct children
// of "Documents" in depth-first pre-order. A sub-assembly placed several times is
// written once, where it is first met; parts get no element.
class KVOXML_EXPORT NUVXmlGeneratorAsmDocumentInformation
    : public NUVXmlGeneratorDocumentInformation {
 public:
  // Keeps its own copies of the record and of the structure handle (which shares
  // the structure), so the caller keeps what it passed; either may be null.
  NUVXmlGeneratorAsmDocumentInformation(const VORNKvoDocumentInformation* rootInformation,
                                        const VORNKvoInputProductStructure* productStructure);
  NUVXmlGeneratorAsmDocumentInformation(const NUVXmlGeneratorAsmDocumentInformation& other);
  NUVXmlGeneratorAsmDocumentInformation& operator=(
      const NUVXmlGeneratorAsmDocumentInformation& other);
  ~NUVXmlGeneratorAsmDocumentInformation() override;

  MOLUnicodeString GetMainNodeName() const override;
  // VORN_NO_DATA, writing nothing, without root information, without a product
  // structure or with one that has no implementation.
  VORNResult Generate(MOLIDOMElement_var& mainElement) override;

  // The number of documents the last Generate wrote ("DocumentCount").
  unsigned int GetDocumentCount() const { return documentCount_; }

 private:
  // Writes one "SubAssemblyDocumentInfo" under documents for reference and for each
  // sub-assembly below it not yet written. The walk keeps its own stack, so a deep
  // structure cannot exhaust the call stack.
  VORNResult ProcessProductStructure(MOLIDOMElement_var& documents,
                                     VORNKvoInputPSReference& reference);
  VORNResult AddSubAssemblyDocument(MOLIDOMElement_var& documents,
                                    const VORNKvoInputPSReference& reference);
  // True when identifier was met before; otherwise remembers it and returns false.
  bool AlreadyProcessed(unsigned int identifier);

  VORNUseCountedHolder<VORNKvoInputProductStructure> productStructure_;
  VORNUseCountedHolder<VORNKvoDocumentInformation> rootInformation_;
  unsigned int documentCount_ = 0;
  // The sub-assemblies written, in the order met; the set answers lookups.
  VORNDynamicArray<unsigned int> processedReferences_;
  std::unordered_set<unsigned int> processedLookup_;
};
