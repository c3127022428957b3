/*
 * Supplies two version strings: the product's is a ready-made constant, the XML library's is split
 * out of pugixml's packed number by integer division.
 */
#include <pugixml.hpp>
#include <string>

#include <kvoxml/platform/xml/NUVXmlVersion.h>
#include <kvoxml/version.h>

MOLUnicodeString NUVXmlVersion::GetCurrentProductVersionAsString() { return KVOXML_VERSION_STRING; }

MOLUnicodeString NUVXmlVersion::GetXmlLibraryVersionAsString() {
  // PUGIXML_VERSION is MAJOR * 1000 + MINOR * 10 (1130 is 1.13).
  return (std::to_string(PUGIXML_VERSION / 1000) + "." +
          std::to_string(PUGIXML_VERSION % 1000 / 10))
      .c_str();
}
