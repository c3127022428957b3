#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>

// A text held by the translation data, as the persistent names of an entity.
class KVOXML_EXPORT VORNKvoString {
 public:
  VORNKvoString() = default;
  explicit VORNKvoString(const VORNString& text) : text_(text) {}

  // The text; valid while this object lives.
  const VORNString& GetManagedString() const { return text_; }

 private:
  VORNString text_;
};
