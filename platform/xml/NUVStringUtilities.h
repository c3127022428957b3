/*
 * Carries text between the two string classes as UTF-8, with both directions using that one
 * encoding; a file path is first taken as a VORNString, so it converts exactly as other text does.
 */
#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/base/VORNFilePath.h>
#include <kvoxml/platform/base/VORNString.h>

// Conversions between the data model's strings and the XML layer's.
class KVOXML_EXPORT NUVStringUtilities {
 public:
  static MOLUnicodeString VORNStringToMOLUnicodeString(const VORNString& text) {
    return MOLUnicodeString(text.ToUtf8());
  }
  static VORNString MOLUnicodeStringToVORNString(const MOLUnicodeString& text) {
    return VORNString::FromUtf8(text.GetText());
  }
  static MOLUnicodeString VORNFilePathToMOLUnicodeString(const VORNFilePath& path) {
    return VORNStringToMOLUnicodeString(path.GetPath());
  }
};
