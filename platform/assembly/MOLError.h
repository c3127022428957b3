#pragma once

#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>

// The modeler's error: raised by the few platform operations that report failure
// by throwing (a lookup of something that does not exist). Only the code that
// calls such an operation inside the modeler's error frame catches it; it never
// leaves the library's writers.
class KVOXML_EXPORT MOLError {
 public:
  explicit MOLError(std::string message) : message_(std::move(message)) {}
  virtual ~MOLError();

  const std::string& GetMessage() const { return message_; }

 private:
  std::string message_;
};
