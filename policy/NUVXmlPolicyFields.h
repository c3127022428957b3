#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/policy/VORNKvoFunctionExchange.h>
#include <kvoxml/platform/policy/VORNKvoOptionExchange.h>
#include <kvoxml/platform/policy/VORNKvoParameterExchange.h>
#include <kvoxml/platform/policy/VORNKvoStatusExchange.h>

// The text attributes of the policy elements, the lists the writer and the reader
// both walk: each attribute's name with the getter the writer asks and the setter
// the reader fills, in document order.
class KVOXML_EXPORT NUVXmlPolicyFields {
 public:
  template <typename Object>
  struct Text {
    const char* name;
    VORNResult (Object::*get)(VORNString&) const;
    VORNResult (Object::*set)(const VORNString&);
  };

  static constexpr int kTextCount = 3;
  // "GroupType", "FormatType", "FunctionName" of an "Option".
  static const Text<VORNKvoOptionExchange> kOption[kTextCount];
  // "Type", "TypeName", "Value" of a parameter element.
  static const Text<VORNKvoParameterExchange> kParameter[kTextCount];
  // "Type", "TypeName", "Value" of a "ClassFunction".
  static const Text<VORNKvoFunctionExchange> kFunction[kTextCount];
  // "Introduced", "Deprecated", "RemovalTarget" of a "Status".
  static const Text<VORNKvoStatusExchange> kStatus[kTextCount];
};
