#pragma once

#include <optional>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/policy/VORNKvoOptionExchange.h>
#include <kvoxml/platform/policy/VORNKvoOptionExchangeIter.h>

// A translation policy: its name, the product version it belongs to and its
// options. Shared through VORNUseCountedHolder; a copy is a deep copy with no uses
// of its own.
//
// Getters return VORN_SUCCESS and fill their out-parameter when the value is
// present; otherwise VORN_NO_DATA with the out-parameter unchanged. Setters and
// adders always succeed; they store their own copies.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPolicyExchange : public VORNUseCounted {
 public:
  VORNKvoPolicyExchange() = default;
  VORNKvoPolicyExchange(const VORNKvoPolicyExchange& other) = default;
  VORNKvoPolicyExchange& operator=(const VORNKvoPolicyExchange& other) = default;
  ~VORNKvoPolicyExchange() override;

  VORNResult GetPolicyName(VORNString& name) const;
  VORNResult GetProductVersion(VORNString& version) const;

  VORNResult SetPolicyName(const VORNString& name);
  VORNResult SetProductVersion(const VORNString& version);
  VORNResult AddOptionExchange(const VORNKvoOptionExchange& option);
  VORNResult AddOptionExchange(VORNKvoOptionExchange&& option);

  // The options, in the order added; valid while this policy is unchanged.
  VORNKvoOptionExchangeIter GetOptionExchangeIterator() const;

 private:
  std::optional<VORNString> name_;
  std::optional<VORNString> productVersion_;
  std::vector<VORNKvoOptionExchange> options_;
};
