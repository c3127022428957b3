/*
 * Writes the fields of one document record as child elements of a given element. AddDocument calls
 * one helper per field; the text fields all go through AddTextField, while the tolerance and the
 * configuration list have code of their own. A field the record does not report leaves no element
 * behind. Nothing is kept between calls, so the same generator can write many records one after
 * another.
 */
#include <limits>
#include <memory>

#include <kvoxml/docinfo/NUVXmlGeneratorDocumentInformation.h>
#include <kvoxml/docinfo/VORNKvoDocumentInformationStrings.h>
#include <kvoxml/frame/NUVXmlCountedList.h>

using S = VORNKvoDocumentInformationStrings;
using Info = VORNKvoDocumentInformation;

NUVXmlGeneratorDocumentInformation::~NUVXmlGeneratorDocumentInformation() = default;

VORNResult NUVXmlGeneratorDocumentInformation::AddDocument(MOLIDOMElement_var& documentElement,
                                                           const Info* information) const {
  // Checked once here; the helpers take the record by reference and rely on it.
  if (!information) return VORN_NO_DATA;
  VORNResult result;
  // The order of these calls is the order of the elements in the document. Each call is evaluated
  // whatever result holds, since &= does not short-circuit.
  result &= AddModificationDate(documentElement, *information);
  result &= AddFileName(documentElement, *information);
  result &= AddAuthor(documentElement, *information);
  result &= AddOrganization(documentElement, *information);
  result &= AddSourceSystem(documentElement, *information);
  result &= AddVersion(documentElement, *information);
  result &= AddUnits(documentElement, *information);
  result &= AddComment(documentElement, *information);
  result &= AddTolerance(documentElement, *information);
  result &= AddDocumentType(documentElement, *information);
  result &= AddFormatType(documentElement, *information);
  result &= AddActiveConfiguration(documentElement, *information);
  result &= AddConfigurations(documentElement, *information);
  return result;
}

// Calls the getter through a member pointer, so one body serves every text field. If GetFileName
// fills in "plate" and returns true, a FileName element with the value "plate" is added; if it
// returns false, nothing is added and the default result is returned.
VORNResult NUVXmlGeneratorDocumentInformation::AddTextField(MOLIDOMElement_var& documentElement,
                                                            const char* name,
                                                            const Info& information,
                                                            TextGetter getter) const {
  VORNResult result;
  VORNString value;
  // The getter's return value decides, not the text: an empty string reported with true still gets
  // its element.
  if ((information.*getter)(value)) {
    MOLIDOMElement_var field;
    result &= AddValueNode(documentElement, name, value, field);
  }
  return result;
}

// Like the other text fields, this only pairs an element name with the getter that supplies its
// value, so both must be changed together.
VORNResult NUVXmlGeneratorDocumentInformation::AddModificationDate(
    MOLIDOMElement_var& documentElement, const Info& information) const {
  return AddTextField(documentElement, S::ModificationDate, information,
                      &Info::GetModificationDate);
}

VORNResult NUVXmlGeneratorDocumentInformation::AddFileName(MOLIDOMElement_var& documentElement,
                                                           const Info& information) const {
  return AddTextField(documentElement, S::FileName, information, &Info::GetFileName);
}

VORNResult NUVXmlGeneratorDocumentInformation::AddAuthor(MOLIDOMElement_var& documentElement,
                                                         const Info& information) const {
  return AddTextField(documentElement, S::Author, information, &Info::GetAuthor);
}

VORNResult NUVXmlGeneratorDocumentInformation::AddOrganization(MOLIDOMElement_var& documentElement,
                                                               const Info& information) const {
  return AddTextField(documentElement, S::Organization, information, &Info::GetOrganization);
}

VORNResult NUVXmlGeneratorDocumentInformation::AddSourceSystem(MOLIDOMElement_var& documentElement,
                                                               const Info& information) const {
  return AddTextField(documentElement, S::SourceSystem, information, &Info::GetSourceSystem);
}

VORNResult NUVXmlGeneratorDocumentInformation::AddVersion(MOLIDOMElement_var& documentElement,
                                                          const Info& information) const {
  return AddTextField(documentElement, S::Version, information, &Info::GetVersion);
}

// The units are written as the text the record gives; AddTolerance does not convert by them.
VORNResult NUVXmlGeneratorDocumentInformation::AddUnits(MOLIDOMElement_var& documentElement,
                                                        const Info& information) const {
  return AddTextField(documentElement, S::Units, information, &Info::GetUnits);
}

VORNResult NUVXmlGeneratorDocumentInformation::AddComment(MOLIDOMElement_var& documentElement,
                                                          const Info& information) const {
  return AddTextField(documentElement, S::Comment, information, &Info::GetComment);
}

// Cannot use AddTextField because its getter fills a double, which AsString turns into text first.
VORNResult NUVXmlGeneratorDocumentInformation::AddTolerance(MOLIDOMElement_var& documentElement,
                                                            const Info& information) const {
  VORNResult result;
  // This starting value is not a default for the document: when GetTolerance returns false, no
  // Tolerance element is written.
  double tolerance = std::numeric_limits<double>::max();
  if (information.GetTolerance(tolerance)) {
    MOLIDOMElement_var field;
    result &= AddValueNode(documentElement, S::Tolerance, AsString(tolerance), field);
  }
  return result;
}

// The type arrives as a string and is passed on unchanged, so no mapping has to be kept in step
// here.
VORNResult NUVXmlGeneratorDocumentInformation::AddDocumentType(MOLIDOMElement_var& documentElement,
                                                               const Info& information) const {
  return AddTextField(documentElement, S::DocumentType, information, &Info::GetDocumentType);
}

VORNResult NUVXmlGeneratorDocumentInformation::AddFormatType(MOLIDOMElement_var& documentElement,
                                                             const Info& information) const {
  return AddTextField(documentElement, S::FormatType, information, &Info::GetFormatType);
}

// Written separately from the configuration list and not compared with it, so a name that the list
// lacks is still written.
VORNResult NUVXmlGeneratorDocumentInformation::AddActiveConfiguration(
    MOLIDOMElement_var& documentElement, const Info& information) const {
  return AddTextField(documentElement, S::ActiveConfiguration, information,
                      &Info::GetActiveConfiguration);
}

VORNResult NUVXmlGeneratorDocumentInformation::AddConfigurations(
    MOLIDOMElement_var& documentElement, const Info& information) const {
  // The caller owns the iterator it gets; the unique_ptr deletes it on each return path.
  const std::unique_ptr<VORNKvoConfigurationIter> configurations(
      information.GetConfigurationIterator());
  // No iterator means no Configurations element at all, which counts as success. An iterator that
  // yields no names still gets the element, with its count.
  if (!configurations) return VORN_SUCCESS;
  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, documentElement, S::Configurations, S::ConfigurationCount);
  if (list.HasFailed()) return list.GetResult();
  // Next has to come before the first Current. A failed name is handed to the list as a result and
  // does not end the loop.
  while (configurations->Next()) {
    MOLIDOMElement_var configuration;
    list.Add(AddValueNode(list.GetElement(), S::Configuration, configurations->Current(),
                          configuration));
  }
  // The count is the iterator's own, which need not equal the names it yielded.
  list.AddCount(configurations->GetCount());
  // Results were collected in the list rather than in a local variable, so what Close returns is
  // the result of the whole field.
  return list.Close();
}
