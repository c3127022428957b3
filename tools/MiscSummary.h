#pragma once

#include <nlohmann/json.hpp>

#include <kvoxml/platform/xml/NUVXmlDocReader.h>

// Adds "miscSections" to a part-data summary: for each section of "MiscData", in
// document order, the number of items it holds. Nothing when there is no "MiscData".
void SummarizeMiscData(const NUVXmlDocReader& document, nlohmann::ordered_json& summary);
