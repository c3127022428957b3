#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNFilePath.h"
#include "platform/base/VORNResult.h"
#include "platform/base/VORNString.h"

class VORNKvoPartImportResult;

// The data model's abstract writer of a part-data document.
class KVOXML_EXPORT VORNKvoXmlDocWriter {
 public:
  virtual ~VORNKvoXmlDocWriter();
  virtual VORNResult Generate(VORNKvoPartImportResult& importResult) = 0;
  virtual VORNResult Save(const VORNFilePath& path) = 0;
  virtual VORNResult Save(const VORNString& first, const VORNString& second) = 0;
};
