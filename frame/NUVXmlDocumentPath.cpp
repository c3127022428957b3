/*
 * Finds the path of the file behind a representation or document: the representation overload
 * passes its document on, and the document overload asks for the file, then its path.
 */
#include <kvoxml/frame/NUVXmlDocumentPath.h>
#include <kvoxml/platform/xml/NUVStringUtilities.h>

VORNResult NUVXmlDocumentPath::Get(const VORNDocument* document, MOLUnicodeString& path) {
  if (!document) return VORN_NO_DATA;
  VORNFileHandle file;
  VORNResult result = document->GetFileHandle(file);
  if (result.IsFailure()) return result;
  if (!file) return VORN_NO_DATA;
  VORNFilePath filePath;
  result = file->GetFilePath(filePath);
  if (result.IsFailure()) return result;
  // Assigned only once both look-ups have succeeded.
  path = NUVStringUtilities::VORNFilePathToMOLUnicodeString(filePath);
  return VORN_SUCCESS;
}

VORNResult NUVXmlDocumentPath::Get(const VORNRepresentation* representation,
                                   MOLUnicodeString& path) {
  if (!representation) return VORN_NO_DATA;
  // A null document is answered by that overload.
  return Get(representation->GetDocument(), path);
}
