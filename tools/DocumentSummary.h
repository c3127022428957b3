#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "platform/xml/NUVXmlDocReader.h"

// The figures every summary holds: the header, the root, and for each main element
// the number of elements below it by name, in the order the names first appear.
nlohmann::ordered_json SummarizeDocument(const NUVXmlDocReader& document);
// The summary as readable text.
std::string SummaryText(const nlohmann::ordered_json& summary);
