#pragma once

#include <optional>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/policy/VORNKvoParameterExchangeIter.h>

class VORNKvoParameterExchange;

// A class function of a policy parameter: its type, type name and value, and the
// parameters it takes (which may hold class parameters and functions again).
//
// Getters return VORN_SUCCESS and fill their out-parameter when the value is
// present; otherwise VORN_NO_DATA with the out-parameter unchanged. Setters and
// adders always succeed; an adder stores its own copy.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoFunctionExchange {
 public:
  VORNKvoFunctionExchange();
  VORNKvoFunctionExchange(const VORNKvoFunctionExchange& other);
  VORNKvoFunctionExchange(VORNKvoFunctionExchange&& other) noexcept;
  VORNKvoFunctionExchange& operator=(const VORNKvoFunctionExchange& other);
  VORNKvoFunctionExchange& operator=(VORNKvoFunctionExchange&& other) noexcept;
  ~VORNKvoFunctionExchange();

  VORNResult GetType(VORNString& type) const;
  VORNResult GetTypeName(VORNString& typeName) const;
  VORNResult GetValue(VORNString& value) const;

  VORNResult SetType(const VORNString& type);
  VORNResult SetTypeName(const VORNString& typeName);
  VORNResult SetValue(const VORNString& value);
  VORNResult AddFunctionParameterExchange(const VORNKvoParameterExchange& parameter);
  VORNResult AddFunctionParameterExchange(VORNKvoParameterExchange&& parameter);

  // The parameters, in the order added; valid while this function is unchanged.
  VORNKvoParameterExchangeIter GetFunctionParameterExchangeIterator() const;

 private:
  std::optional<VORNString> type_;
  std::optional<VORNString> typeName_;
  std::optional<VORNString> value_;
  std::vector<VORNKvoParameterExchange> parameters_;
};

#include <kvoxml/platform/policy/VORNKvoParameterExchange.h>
