#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>

// Converts scene node types (VORNKvoVizNodeImpl::VORNKvoVizNodeType) to the texts
// of the "Type" attribute and to the node names of the visualization model, and
// back. One table holds every name; a node's model name equals its type text.
class KVOXML_EXPORT VORNKvoVizNodeTypesUtil {
 public:
  // The text of type; "Unknown" for a value without a name.
  static const char* AsString(int type);
  // The type named by text; 0 for "Unknown", null or a text without a type.
  static int FromString(const char* text);
  // The type of a model node name; 0 when the name names none.
  static int FromNodeName(const VORNString& name);
  // The model node name for a "Type" text; "Unknown" for a text without a type.
  static VORNString VORNKvoVizNodeNameToVORNVizRepNodeName(const char* text);
};
