#pragma once

#include <string>

#include <kvoxml/platform/assembly/MOLError.h>
#include <kvoxml/platform/base/KvoxmlExport.h>

// An error of the modeler's error frame itself (the frame could not be entered),
// as opposed to an error raised by an operation run inside it.
class KVOXML_EXPORT NUVTkCompatError : public MOLError {
 public:
  explicit NUVTkCompatError(std::string message) : MOLError(std::move(message)) {}
  ~NUVTkCompatError() override;
};
