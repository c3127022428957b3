#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include <kvoxml/platform/xml/NUVXmlDocReader.h>

// The figures every summary holds: the header, the root, for each main element the
// number of elements below it by name (in the order the names first appear), and
// the identifier elements of the whole document by element name, by form (the value
// attribute, or "Instance") and by description.
nlohmann::ordered_json SummarizeDocument(const NUVXmlDocReader& document);
// The summary as readable text, one "name: value" line per figure.
std::string SummaryText(const nlohmann::ordered_json& summary);
// The summary as one JSON document, ending in a newline.
std::string SummaryJson(const nlohmann::ordered_json& summary);
