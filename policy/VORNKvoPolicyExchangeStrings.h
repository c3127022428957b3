/*
 * Declares the XML names once, so that code writing an element and code looking it up use the same
 * constant; the values are defined in the source file.
 */
#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>

// Element and attribute names of the policy exchange document.
class KVOXML_EXPORT VORNKvoPolicyExchangeStrings {
 public:
  static const char* const MainNodeName;
  static const char* const PolicyName;
  static const char* const ProductVersion;
  static const char* const Options;
  static const char* const OptionCount;
  static const char* const Option;
  static const char* const GroupType;
  static const char* const FormatType;
  static const char* const FunctionName;
  // Shared by three kinds of element, unlike OptionCount and FunctionCount, which each belong to
  // one.
  static const char* const ParameterCount;
  static const char* const OptionParameter;
  static const char* const ClassParameter;
  static const char* const FunctionCount;
  static const char* const ClassFunction;
  static const char* const FunctionParameter;
  static const char* const Ordinality;
  static const char* const Type;
  static const char* const TypeName;
  static const char* const Value;
  static const char* const Status;
  static const char* const Introduced;
  static const char* const Deprecated;
  static const char* const RemovalTarget;
};
