#pragma once

#include <cstddef>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/kvo/VORNKvoDataIterA.h>

// Iterates the configuration names of a document. The iterator holds its own copy
// of the names, so it stays valid after the record that handed it out is gone.
class KVOXML_EXPORT VORNKvoConfigurationIter : public VORNKvoDataIterA {
 public:
  VORNKvoConfigurationIter() = default;
  explicit VORNKvoConfigurationIter(std::vector<VORNString> names);
  ~VORNKvoConfigurationIter() override;

  bool Next() override;
  // The name Next moved to; empty text before the first Next and after the last.
  virtual VORNString Current() const;
  // The number of names, whatever the position.
  virtual int GetCount() const;

 private:
  std::vector<VORNString> names_;
  std::size_t next_ = 0;
};
