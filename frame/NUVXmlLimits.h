#pragma once

// Bounds that keep a hostile document from exhausting the stack or the memory.
struct NUVXmlLimits {
  // Recursive readers stop below this many nested levels.
  static constexpr int kMaxNestingDepth = 256;
  // Room that readers may set aside for a list beyond the items present; none
  // since counts never size a list (NUVXmlEncodings::PresizeCount), kept for the
  // checks that hold readers to it.
  static constexpr int kMaxPresize = 65536;
};
