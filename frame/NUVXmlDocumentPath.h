#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/viz/VORNDocument.h>
#include <kvoxml/platform/viz/VORNRepresentation.h>

// The path of the file a document of the data model is stored in, the one road
// from a target representation or a source document to a file for every entry
// point that writes or reads such a file.
class KVOXML_EXPORT NUVXmlDocumentPath {
 public:
  // VORN_NO_DATA when document is null or hands out no file; the failure of the
  // document's file look-up or of the file's path look-up, unchanged; otherwise
  // success with path set. path is left as it was on failure.
  static VORNResult Get(const VORNDocument* document, MOLUnicodeString& path);
  // The path of the representation's document; VORN_NO_DATA for a null
  // representation.
  static VORNResult Get(const VORNRepresentation* representation, MOLUnicodeString& path);
};
