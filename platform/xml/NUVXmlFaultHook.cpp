/*
 * Keeps the predicate in a function-local static, built on first use, and mirrors in installed_
 * whether it is callable, so installing an empty one leaves ShouldFail false.
 */
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>

namespace {
NUVXmlFaultHook::Predicate& Hook() {
  static NUVXmlFaultHook::Predicate hook;
  return hook;
}
}  // namespace

bool NUVXmlFaultHook::installed_ = false;

void NUVXmlFaultHook::Install(Predicate predicate) {
  Hook() = std::move(predicate);
  installed_ = static_cast<bool>(Hook());
}

void NUVXmlFaultHook::Remove() {
  installed_ = false;
  Hook() = nullptr;
}

bool NUVXmlFaultHook::Ask(Operation operation, const char* name) {
  return Hook() && Hook()(operation, name ? name : "");
}
