#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <kvoxml/frame/NUVXmlDocDifference.h>

// What NUVXmlDocDiff found: the differences in document order and a count of them
// by element name. Plain data, owned by the caller: one result per comparison, so
// that comparisons on separate threads share nothing.
struct NUVXmlDocDiffResult {
  struct Count {
    std::string element;
    std::size_t changed = 0;  // elements with at least one changed attribute or text
    std::size_t inserted = 0;
    std::size_t removed = 0;
  };

  std::vector<NUVXmlDocDifference> differences;
  // By element name, in the order of each name's first difference.
  std::vector<Count> summary;
  // True when the comparison stopped at NUVXmlDocDiffOptions::maxDifferences with
  // more differences left.
  bool truncated = false;
  // True when the comparison failed because the documents are of different kinds.
  bool differentKinds = false;
  // Why the comparison failed, for messages; empty after a success.
  std::string error;

  bool IsEqual() const { return differences.empty() && error.empty(); }
};
