#pragma once

#include <functional>

#include <kvoxml/platform/base/KvoxmlExport.h>

// Makes chosen calls of the XML layer fail, so that tests can show how a failure
// travels through a writer. While a hook is installed, AddNode, AddNodeAttribute
// and AddValueNode ask it first and fail, writing nothing, when it says so.
// Install it through NUVXmlFaultScope.
//
// Only the tests' own build of the library (KVOXML_FAULT_HOOK defined) carries the
// hook: in the library users get, ShouldFail is always false and Install does not
// exist. The hook is one process-wide setting and is not synchronised.
class KVOXML_EXPORT NUVXmlFaultHook {
 public:
  enum class Operation { kAddNode, kAddNodeAttribute, kAddValueNode };
  using Predicate = std::function<bool(Operation operation, const char* name)>;

  static void Install(Predicate predicate);
  static void Remove();
  // True when the installed hook asks the call with this element or attribute name to fail.
  static bool ShouldFail([[maybe_unused]] Operation operation, [[maybe_unused]] const char* name) {
#if defined(KVOXML_FAULT_HOOK)
    return installed_ && Ask(operation, name);
#else
    return false;
#endif
  }

 private:
  static bool Ask(Operation operation, const char* name);
  static bool installed_;
};

// Installs a fault hook for its lifetime.
class NUVXmlFaultScope {
 public:
  explicit NUVXmlFaultScope(NUVXmlFaultHook::Predicate predicate) {
    NUVXmlFaultHook::Install(std::move(predicate));
  }
  ~NUVXmlFaultScope() { NUVXmlFaultHook::Remove(); }
  NUVXmlFaultScope(const NUVXmlFaultScope&) = delete;
  NUVXmlFaultScope& operator=(const NUVXmlFaultScope&) = delete;
};
