/*
 * Answers queries for a document's file and name, testing for a missing file before the caller's
 * handle is written.
 */
#include <kvoxml/platform/viz/VORNDocument.h>

VORNDocument::~VORNDocument() = default;

VORNResult VORNDocument::GetFileHandle(VORNFileHandle& handle) const {
  if (!file_) return VORN_NO_DATA;
  handle = file_;
  return VORN_SUCCESS;
}

VORNResult VORNDocument::GetDocumentName(VORNString& name) const {
  name = name_;
  return VORN_SUCCESS;
}
