#include <kvoxml/platform/xml/NUVXmlVersion.h>

#ifndef KVOXML_VERSION_TEXT
#define KVOXML_VERSION_TEXT "0.0.0"
#endif

MOLUnicodeString NUVXmlVersion::GetCurrentProductVersionAsString() { return KVOXML_VERSION_TEXT; }
