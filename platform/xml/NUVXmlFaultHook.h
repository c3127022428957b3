#pragma once

#include <functional>

#include <kvoxml/platform/base/KvoxmlExport.h>

// Makes chosen calls of the XML layer fail, so that tests can show how a failure
// travels through a writer. While a hook is installed, AddNode, AddNodeAttribute
// and AddValueNode ask it first and fail, writing nothing, when it says so.
// Install it through NUVXmlFaultScope. Not for production use: the hook is one
// process-wide setting and is not synchronised.
class KVOXML_EXPORT NUVXmlFaultHook {
 public:
  enum class Operation { kAddNode, kAddNodeAttribute, kAddValueNode };
  using Predicate = std::function<bool(Operation operation, const char* name)>;

  static void Install(Predicate predicate);
  static void Remove();
  // True when the installed hook asks the call with this element or attribute name to fail.
  static bool ShouldFail(Operation operation, const char* name) {
    return installed_ && Ask(operation, name);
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
