#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>

// Base of the translation data's iterators. Call Next first: it returns true
// while an item is available, and Current then yields that item.
class KVOXML_EXPORT VORNKvoDataIterA {
 public:
  virtual ~VORNKvoDataIterA();
  virtual bool Next() = 0;
};
