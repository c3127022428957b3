#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>

class VORNKvoPartImportResult;

// The data model's abstract reader of a part-data document.
class KVOXML_EXPORT VORNKvoXmlDocReader {
 public:
  virtual ~VORNKvoXmlDocReader();
  virtual VORNResult Initialize(const VORNString& path) = 0;
  virtual VORNResult Restore(VORNKvoPartImportResult& importResult) = 0;
};
