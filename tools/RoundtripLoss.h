#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>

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

// How often each element name and each attribute name (by the name of the element
// that carries it) occurs in one document, in the order the names first appear.
// It holds its own copies of the names: the document can be let go once it is
// taken, so that the original and the rewrite need not be loaded together.
struct RoundtripCensus {
  struct Entry {
    std::string element;
    std::string attribute;  // empty for the element itself
    std::size_t count = 0;
  };
  std::vector<Entry> entries;

  // The census of a loaded document; empty when nothing is loaded. The root
  // element and the root's own header count like every other element.
  static RoundtripCensus Of(const NUVXmlDocReader& document);
  // The census of what a document being written holds, as the file it saves
  // would give it once loaded.
  static RoundtripCensus Of(const NUVXmlDocWriter& document);
};

// Compares the census of the original with that of the rewrite, in the order the
// names first appear in the original.
std::vector<RoundtripLossItem> RoundtripLoss(const RoundtripCensus& original,
                                             const RoundtripCensus& rewrite);
// "VisuMaterial x2, BackGroundColor x1, Face@Tolerance x3": one text for the note.
std::string DescribeRoundtripLoss(const std::vector<RoundtripLossItem>& items);
