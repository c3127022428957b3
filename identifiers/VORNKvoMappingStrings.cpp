/*
 * Gives the name constants of the mapping document their texts, each equal to the name of its
 * member. The initialisers are plain literals, so the pointers are set before any dynamic
 * initialisation and static objects in other source files can read them while they are being
 * constructed.
 */
#include <kvoxml/identifiers/VORNKvoMappingStrings.h>

// These names are written to documents and must not change.
const char* const VORNKvoMappingStrings::Count = "Count";
const char* const VORNKvoMappingStrings::MappingToOriginal = "MappingToOriginal";
const char* const VORNKvoMappingStrings::Mapping = "Mapping";
const char* const VORNKvoMappingStrings::PersistentID = "PersistentID";
const char* const VORNKvoMappingStrings::OriginalID = "OriginalID";
const char* const VORNKvoMappingStrings::Description = "Description";
const char* const VORNKvoMappingStrings::Undefined = "Undefined";
const char* const VORNKvoMappingStrings::UInt = "UInt";
const char* const VORNKvoMappingStrings::ULongLong = "ULongLong";
const char* const VORNKvoMappingStrings::String = "String";
const char* const VORNKvoMappingStrings::Part = "Part";
const char* const VORNKvoMappingStrings::Class = "Class";
const char* const VORNKvoMappingStrings::Identifier = "Identifier";
const char* const VORNKvoMappingStrings::Instance = "Instance";
