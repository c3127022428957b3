#pragma once

#include <string>

#include <kvoxml/frame/NUVXmlDocDiffOptions.h>
#include <kvoxml/frame/NUVXmlDocDiffResult.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>

// Compares two documents of one kind as data rather than as text: attribute order,
// number spelling and indentation do not count, values do (NUVXmlDocDiffOptions
// says how values compare and how elements are matched).
//
// The root elements are compared, then the children of every matched pair: siblings
// of one name are matched by their identifier where they have one, otherwise by
// position; where their counts differ, runs of equal siblings are matched first, so
// that one inserted element is one insertion. The time is linear in the size of the
// documents (plus a logarithmic factor where sibling counts differ). The header
// processing instructions are compared too, field by field.
//
// A comparison reads the documents only and keeps no state: one object may compare
// any number of pairs, and separate threads may compare at the same time, even the
// same documents.
class KVOXML_EXPORT NUVXmlDocDiff {
 public:
  explicit NUVXmlDocDiff(NUVXmlDocDiffOptions options = NUVXmlDocDiffOptions());

  // Compares oldDocument with newDocument into result, which is cleared first.
  // VORN_SUCCESS when both could be compared, equal or not (result.IsEqual() tells);
  // VORN_NO_DATA, with result.error saying why, when either reader holds no
  // document, when the documents are of different kinds (different root elements or
  // header document names; result.differentKinds is set) or when they nest deeper
  // than NUVXmlLimits::kMaxNestingDepth levels.
  VORNResult Compare(const NUVXmlDocReader& oldDocument, const NUVXmlDocReader& newDocument,
                     NUVXmlDocDiffResult& result) const;

  // Loads both files and compares them. Also VORN_IO_ERROR or VORN_NOT_XML, with the
  // loader's reason in result.error, when a file cannot be loaded.
  VORNResult CompareFiles(const std::string& oldPath, const std::string& newPath,
                          NUVXmlDocDiffResult& result) const;

  const NUVXmlDocDiffOptions& GetOptions() const { return options_; }

 private:
  NUVXmlDocDiffOptions options_;
};
