/*
 * Holds constants only: the class has neither state nor methods and is used through its static
 * members. A new name needs a declaration here and a definition with its text in the source file.
 */
#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>

// Element and attribute names of the mapping document and the identifier element.
class KVOXML_EXPORT VORNKvoMappingStrings {
 public:
  static const char* const Count;
  static const char* const MappingToOriginal;
  static const char* const Mapping;
  static const char* const PersistentID;
  static const char* const OriginalID;
  static const char* const Description;
  static const char* const Undefined;
  static const char* const UInt;
  static const char* const ULongLong;
  static const char* const String;
  static const char* const Part;
  static const char* const Class;
  static const char* const Identifier;
  static const char* const Instance;
};
