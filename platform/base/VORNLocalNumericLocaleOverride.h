#pragma once

#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>

// Switches the process-wide numeric locale to "C" for its lifetime and puts the
// locale that was in force back when it goes out of scope. Not synchronised: the
// numeric locale is process-wide state.
class KVOXML_EXPORT VORNLocalNumericLocaleOverride {
 public:
  VORNLocalNumericLocaleOverride();
  ~VORNLocalNumericLocaleOverride();
  VORNLocalNumericLocaleOverride(const VORNLocalNumericLocaleOverride&) = delete;
  VORNLocalNumericLocaleOverride& operator=(const VORNLocalNumericLocaleOverride&) = delete;

 private:
  std::string saved_;
};
