#pragma once

#include <optional>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/policy/VORNKvoParameterExchange.h>
#include <kvoxml/platform/policy/VORNKvoParameterExchangeIter.h>
#include <kvoxml/platform/policy/VORNKvoStatusExchange.h>

// One option of a translation policy: its group type, format type and function
// name, its parameters and its life-cycle status.
//
// Getters return VORN_SUCCESS and fill their out-parameter when the value is
// present; otherwise VORN_NO_DATA with the out-parameter unchanged. Setters and
// adders always succeed; they store their own copies.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoOptionExchange {
 public:
  VORNKvoOptionExchange() = default;

  VORNResult GetGroupType(VORNString& groupType) const;
  VORNResult GetFormatType(VORNString& formatType) const;
  VORNResult GetFunctionName(VORNString& functionName) const;
  VORNResult GetStatus(VORNKvoStatusExchange& status) const;

  VORNResult SetGroupType(const VORNString& groupType);
  VORNResult SetFormatType(const VORNString& formatType);
  VORNResult SetFunctionName(const VORNString& functionName);
  VORNResult SetStatus(const VORNKvoStatusExchange& status);
  VORNResult AddOptionParameterExchange(const VORNKvoParameterExchange& parameter);
  VORNResult AddOptionParameterExchange(VORNKvoParameterExchange&& parameter);

  // The parameters, in the order added; valid while this option is unchanged.
  VORNKvoParameterExchangeIter GetOptionParameterExchangeIterator() const;

 private:
  std::optional<VORNString> groupType_;
  std::optional<VORNString> formatType_;
  std::optional<VORNString> functionName_;
  std::optional<VORNKvoStatusExchange> status_;
  std::vector<VORNKvoParameterExchange> parameters_;
};
