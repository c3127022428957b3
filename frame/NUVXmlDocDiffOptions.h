#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <kvoxml/identifiers/VORNKvoMappingStrings.h>

// How NUVXmlDocDiff compares two documents.
//
// Values: texts that are byte-equal are equal. Otherwise two texts that both read
// as bools (the spellings the readers take: "true", "True", "false", "False") are
// compared as bools, and two texts that both read whole as numbers are compared as
// numbers: integers exactly, everything else as doubles. Without a tolerance two
// doubles are equal only when their bits are (1 equals 1.0 and 1e3 equals 1000, but
// -0 differs from 0, and a NaN equals only a NaN of the same bits). With a tolerance,
// two finite doubles are equal when |a - b| <= max(absoluteTolerance,
// relativeTolerance * max(|a|, |b|)), so -0 equals 0 then; two integer texts still
// compare exactly, so counts and indices never hide behind a tolerance.
struct NUVXmlDocDiffOptions {
  double absoluteTolerance = 0;
  double relativeTolerance = 0;
  // The comparison stops once this many differences are recorded; 0 for no limit.
  std::size_t maxDifferences = 0;

  // What identifies an element among its siblings of the same name, so that an
  // inserted element is one insertion rather than every later sibling changed. The
  // first rule that applies gives the identifier:
  //  1. its own attribute of one of these names, the first present in this order;
  //  2. its first child element of one of these names (the identifier elements),
  //     by the whole of that child's content;
  //  3. one of these attributes of a child element that is the only child of its
  //     name (an annotation kind is known by the identifier of its annotation).
  // Siblings whose identifiers repeat, and those without one, are matched by
  // position (aligned on equal content where their counts differ).
  std::vector<std::string> identifierAttributes{"ID", "Index"};
  std::vector<std::string> identifierElements{VORNKvoMappingStrings::PersistentID,
                                              VORNKvoMappingStrings::OriginalID};
  std::vector<std::string> childIdentifierAttributes{"ID"};
};
