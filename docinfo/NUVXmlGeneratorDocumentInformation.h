/*
 * Declares what the assembly and part generators share: a protected AddDocument that fills one
 * document element from one record. A derived class supplies the main node name and a Generate
 * that creates the surrounding elements, then calls AddDocument for each record it has. The
 * private helpers behind it are const, and the class adds no data members, so any state of a run
 * belongs to the derived class.
 */
#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/docinfo/VORNKvoDocumentInformation.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>

// Base of the part and assembly document-information generators: writes the
// fields of one document.
class KVOXML_EXPORT NUVXmlGeneratorDocumentInformation : public NUVXmlGeneratorA {
 public:
  // Has to be spelled out, since the copy constructor declared below suppresses the implicit
  // default constructor.
  NUVXmlGeneratorDocumentInformation() = default;
  // The defaulted copies of the derived generators rely on this one and on the assignment.
  // Declaring them also means there is no implicit move, so moving copies instead.
  NUVXmlGeneratorDocumentInformation(const NUVXmlGeneratorDocumentInformation& other) = default;
  NUVXmlGeneratorDocumentInformation& operator=(const NUVXmlGeneratorDocumentInformation& other) =
      default;
  ~NUVXmlGeneratorDocumentInformation() override;

  // Stays pure, as does Generate, so this class cannot be instantiated and each concrete generator
  // has to define both.
  MOLUnicodeString GetMainNodeName() const override = 0;
  VORNResult Generate(MOLIDOMElement_var& mainElement) override = 0;

 protected:
  // Writes under documentElement one value element per field the record reports,
  // in a fixed order, then the configuration list. Every field is written whatever
  // the earlier ones returned; the result folds them all. VORN_NO_DATA, writing
  // nothing, when information is null.
  VORNResult AddDocument(MOLIDOMElement_var& documentElement,
                         const VORNKvoDocumentInformation* information) const;

 private:
  using TextGetter = bool (VORNKvoDocumentInformation::*)(VORNString&) const;
  // The getter must match TextGetter exactly: a const member that fills a VORNString and returns
  // whether the record has the field. GetTolerance does not fit, as it fills a double.
  VORNResult AddTextField(MOLIDOMElement_var& documentElement, const char* name,
                          const VORNKvoDocumentInformation& information, TextGetter getter) const;

  // This and the helpers below are called from AddDocument alone, with a record already known to
  // exist. A new field needs a helper here, a call there at the place its element should take, and
  // a name in VORNKvoDocumentInformationStrings.
  VORNResult AddModificationDate(MOLIDOMElement_var& documentElement,
                                 const VORNKvoDocumentInformation& information) const;
  VORNResult AddFileName(MOLIDOMElement_var& documentElement,
                         const VORNKvoDocumentInformation& information) const;
  VORNResult AddAuthor(MOLIDOMElement_var& documentElement,
                       const VORNKvoDocumentInformation& information) const;
  VORNResult AddOrganization(MOLIDOMElement_var& documentElement,
                             const VORNKvoDocumentInformation& information) const;
  VORNResult AddSourceSystem(MOLIDOMElement_var& documentElement,
                             const VORNKvoDocumentInformation& information) const;
  VORNResult AddVersion(MOLIDOMElement_var& documentElement,
                        const VORNKvoDocumentInformation& information) const;
  VORNResult AddUnits(MOLIDOMElement_var& documentElement,
                      const VORNKvoDocumentInformation& information) const;
  VORNResult AddComment(MOLIDOMElement_var& documentElement,
                        const VORNKvoDocumentInformation& information) const;
  VORNResult AddTolerance(MOLIDOMElement_var& documentElement,
                          const VORNKvoDocumentInformation& information) const;
  VORNResult AddDocumentType(MOLIDOMElement_var& documentElement,
                             const VORNKvoDocumentInformation& information) const;
  VORNResult AddFormatType(MOLIDOMElement_var& documentElement,
                           const VORNKvoDocumentInformation& information) const;
  VORNResult AddActiveConfiguration(MOLIDOMElement_var& documentElement,
                                    const VORNKvoDocumentInformation& information) const;
  // The only helper that writes a nested list instead of a single value element.
  VORNResult AddConfigurations(MOLIDOMElement_var& documentElement,
                               const VORNKvoDocumentInformation& information) const;
};
