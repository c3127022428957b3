/*
 * Declares the interface through which a part's import result becomes a document and is saved, by
 * file path or by two strings.
 */
#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNFilePath.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>

// A forward declaration is enough, since the result is only passed by reference.
class VORNKvoPartImportResult;

// The data model's abstract writer of a part-data document.
class KVOXML_EXPORT VORNKvoXmlDocWriter {
 public:
  virtual ~VORNKvoXmlDocWriter();
  virtual VORNResult Generate(VORNKvoPartImportResult& importResult) = 0;
  virtual VORNResult Save(const VORNFilePath& path) = 0;
  virtual VORNResult Save(const VORNString& first, const VORNString& second) = 0;
};
