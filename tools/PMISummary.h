#pragma once

#include <nlohmann/json.hpp>

#include <kvoxml/platform/xml/NUVXmlDocReader.h>

// Adds to a part-data summary, when the document holds "PMIData", the number of
// annotations of each kind over all views and their total ("pmiAnnotations").
void SummarizePMI(const NUVXmlDocReader& document, nlohmann::ordered_json& summary);
