#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNZelSystem.h>

// Makes "C" the numeric locale of the calling thread for its lifetime and puts the
// thread's previous locale back when it goes out of scope. Other threads and the
// process-wide locale are never touched.
class KVOXML_EXPORT VORNLocalNumericLocaleOverride {
 public:
  VORNLocalNumericLocaleOverride();
  ~VORNLocalNumericLocaleOverride();
  VORNLocalNumericLocaleOverride(const VORNLocalNumericLocaleOverride&) = delete;
  VORNLocalNumericLocaleOverride& operator=(const VORNLocalNumericLocaleOverride&) = delete;

 private:
  VORNZelSystem::NumericLocaleState saved_;
};
