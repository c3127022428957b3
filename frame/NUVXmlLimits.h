#pragma once

// Bounds that keep a hostile document from exhausting the stack or the memory.
struct NUVXmlLimits {
  // Recursive readers stop below this many nested levels.
  static constexpr int kMaxNestingDepth = 256;
  // A count read from a document never presizes more than this many items beyond
  // the children actually present.
  static constexpr int kMaxPresize = 65536;
};
