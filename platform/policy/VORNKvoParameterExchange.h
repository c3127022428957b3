#pragma once

#include <optional>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/policy/VORNKvoFunctionExchangeIter.h>
#include <kvoxml/platform/policy/VORNKvoParameterExchangeIter.h>

class VORNKvoFunctionExchange;

// A parameter of a policy option (or a class parameter of a parameter, or a
// parameter of a class function): its ordinality, type, type name and value, with
// nested class parameters and class functions.
//
// Getters return VORN_SUCCESS and fill their out-parameter when the value is
// present; otherwise VORN_NO_DATA with the out-parameter unchanged. Setters and
// adders always succeed; an adder stores its own copy.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoParameterExchange {
 public:
  VORNKvoParameterExchange();
  VORNKvoParameterExchange(const VORNKvoParameterExchange& other);
  VORNKvoParameterExchange(VORNKvoParameterExchange&& other) noexcept;
  VORNKvoParameterExchange& operator=(const VORNKvoParameterExchange& other);
  VORNKvoParameterExchange& operator=(VORNKvoParameterExchange&& other) noexcept;
  ~VORNKvoParameterExchange();

  VORNResult GetOrdinality(int& ordinality) const;
  VORNResult GetType(VORNString& type) const;
  VORNResult GetTypeName(VORNString& typeName) const;
  VORNResult GetValue(VORNString& value) const;

  VORNResult SetOrdinality(int ordinality);
  VORNResult SetType(const VORNString& type);
  VORNResult SetTypeName(const VORNString& typeName);
  VORNResult SetValue(const VORNString& value);
  VORNResult AddClassParameterExchange(const VORNKvoParameterExchange& parameter);
  VORNResult AddClassParameterExchange(VORNKvoParameterExchange&& parameter);
  VORNResult AddClassFunctionExchange(const VORNKvoFunctionExchange& function);
  VORNResult AddClassFunctionExchange(VORNKvoFunctionExchange&& function);

  // The class parameters and class functions, in the order added; valid while this
  // parameter is unchanged.
  VORNKvoParameterExchangeIter GetClassParameterExchangeIterator() const;
  VORNKvoFunctionExchangeIter GetClassFunctionExchangeIterator() const;

 private:
  std::optional<int> ordinality_;
  std::optional<VORNString> type_;
  std::optional<VORNString> typeName_;
  std::optional<VORNString> value_;
  std::vector<VORNKvoParameterExchange> classParameters_;
  std::vector<VORNKvoFunctionExchange> classFunctions_;
};

#include <kvoxml/platform/policy/VORNKvoFunctionExchange.h>
