#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <kvoxml/platform/xml/NUVXmlDocReader.h>

// What a document lost on its way through the readers and writers: the element
// names that occur fewer times in the rewrite than in the original, and the
// attributes (by the name of the element that carries them) that occur fewer
// times, each with how many fewer. Attributes of an element name that is gone
// altogether are not listed again.
struct RoundtripLossItem {
  std::string element;
  std::string attribute;  // empty for the element itself
  std::size_t missing = 0;
};

// Compares the loaded original with the loaded rewrite, in the order the names
// first appear in the original. The root element and the root's own header are
// compared like every other element.
std::vector<RoundtripLossItem> RoundtripLoss(const NUVXmlDocReader& original,
                                             const NUVXmlDocReader& rewrite);

// "VisuMaterial x2, BackGroundColor x1, Face@Tolerance x3": one text for the note.
std::string DescribeRoundtripLoss(const std::vector<RoundtripLossItem>& items);
