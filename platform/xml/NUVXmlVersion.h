#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>

// The library's product version and the document version identifier.
class KVOXML_EXPORT NUVXmlVersion {
 public:
  // The document version identifier written in every header.
  static constexpr unsigned int NUVXmlVersionID = 1;
  static MOLUnicodeString GetCurrentProductVersionAsString();
  // The version of pugixml the library was built with, as "MAJOR.MINOR".
  static MOLUnicodeString GetXmlLibraryVersionAsString();
};
