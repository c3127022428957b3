/*
 * Keeps the three version strings of an option's life cycle, each in its own std::optional. The
 * setters fill a member with a copy, and the getters share one helper that reports an unfilled
 * member as VORN_NO_DATA, so a string set to empty text still counts as present.
 */
#include <kvoxml/platform/policy/VORNKvoStatusExchange.h>

namespace {

VORNResult GetIfPresent(const std::optional<VORNString>& field, VORNString& value) {
  // Must precede the dereference, which is undefined for an empty optional; value stays untouched
  // on this path.
  if (!field) return VORN_NO_DATA;
  value = *field;
  return VORN_SUCCESS;
}

}  // namespace

VORNResult VORNKvoStatusExchange::GetVersionIntroduced(VORNString& version) const {
  return GetIfPresent(introduced_, version);
}

VORNResult VORNKvoStatusExchange::GetVersionDeprecated(VORNString& version) const {
  return GetIfPresent(deprecated_, version);
}

VORNResult VORNKvoStatusExchange::GetRemovalVersion(VORNString& version) const {
  return GetIfPresent(removal_, version);
}

VORNResult VORNKvoStatusExchange::SetVersionIntroduced(const VORNString& version) {
  introduced_ = version;
  return VORN_SUCCESS;
}

VORNResult VORNKvoStatusExchange::SetVersionDeprecated(const VORNString& version) {
  deprecated_ = version;
  return VORN_SUCCESS;
}

VORNResult VORNKvoStatusExchange::SetRemovalVersion(const VORNString& version) {
  removal_ = version;
  return VORN_SUCCESS;
}
