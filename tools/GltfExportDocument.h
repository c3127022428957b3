#pragma once

#include <string>

#include "tools/DocumentKind.h"
#include "tools/GltfExport.h"

// Reads the part or assembly visualization document at in through the library's
// display readers and writes it to out as glTF. False with a message when in is
// not a visualization document kvoxml can read or out cannot be written; failure
// codes of the readers that still left a scene to export are added to warnings.
bool ExportDocumentToGltf(const std::string& in, const std::string& out,
                          const GltfExportOptions& options, GltfExportFigures* figures,
                          ToolWarnings& warnings, std::string& error);
