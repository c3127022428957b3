#include <kvoxml/platform/xml/NUVXmlVersion.h>
#include <kvoxml/version.h>

MOLUnicodeString NUVXmlVersion::GetCurrentProductVersionAsString() { return KVOXML_VERSION_STRING; }
