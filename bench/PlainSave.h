#pragma once

#include <pugixml.hpp>
#include <string>

// How the plain programs save their documents. The library's Save writes a
// temporary file, flushes it to disk and renames it over the target; the plain
// programs are measured both ways: saving straight to the file, and with the same
// flush and rename, so that the cost of the guarantee shows apart from the rest.
namespace plainsave {

enum class Mode { kDirect, kDurable };

// The mode of the plain runs: kDirect unless set.
Mode& CurrentMode();

bool Save(const pugi::xml_document& document, const std::string& path);

}  // namespace plainsave
