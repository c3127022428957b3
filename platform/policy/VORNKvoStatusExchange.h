#pragma once

#include <optional>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>

// The life cycle of a policy option: the versions that introduced and deprecated it
// and the version it is to be removed in. Each version is present only once set.
//
// Getters return VORN_SUCCESS and fill their out-parameter when the value is
// present; otherwise VORN_NO_DATA with the out-parameter unchanged. Setters always
// succeed.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoStatusExchange {
 public:
  VORNKvoStatusExchange() = default;

  VORNResult GetVersionIntroduced(VORNString& version) const;
  VORNResult GetVersionDeprecated(VORNString& version) const;
  VORNResult GetRemovalVersion(VORNString& version) const;

  VORNResult SetVersionIntroduced(const VORNString& version);
  VORNResult SetVersionDeprecated(const VORNString& version);
  VORNResult SetRemovalVersion(const VORNString& version);

 private:
  std::optional<VORNString> introduced_;
  std::optional<VORNString> deprecated_;
  std::optional<VORNString> removal_;
};
