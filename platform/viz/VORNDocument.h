#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/viz/VORNFileHandle.h>

// A document of the translation: the file it is stored in and its name. The
// visualization writer takes the output path from the target's document and the
// reference information from the source document.
class KVOXML_EXPORT VORNDocument : public VORNUseCounted {
 public:
  // A document stored in file (which may be null: the document has no file) and
  // named name.
  VORNDocument(VORNFile* file, const VORNString& name) : file_(file), name_(name) {}

  // Hands out the document's file and succeeds; VORN_NO_DATA, with handle left
  // unchanged, when the document has no file.
  virtual VORNResult GetFileHandle(VORNFileHandle& handle) const;
  // Copies the document's name into name and succeeds.
  virtual VORNResult GetDocumentName(VORNString& name) const;

 protected:
  ~VORNDocument() override;

 private:
  VORNFileHandle file_;
  VORNString name_;
};
