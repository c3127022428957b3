#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>

// Names an element of a loaded document for messages, and gives its place in the
// loaded text.
class KVOXML_EXPORT NUVXmlElementPath {
 public:
  // The positions found for the last path, level by level, so that a run of paths
  // met in document order (the failures of one read) costs a walk over each list
  // once rather than once per path. Belongs to one document.
  struct Memo {
    struct Level {
      const void* parent = nullptr;
      const void* child = nullptr;
      std::size_t position = 0;
    };
    std::vector<Level> levels;
  };

  // "/Data/PMIData/AnnotationSet[1]/AnnotationView[2]/GDT[3]": the root, the main
  // element and every element below it, each step below the main element with its
  // 1-based position among the siblings of its name. Empty for an empty handle.
  static std::string Of(const MOLIDOMElement_var& element, Memo* memo = nullptr);
  // Where the element's start tag ("<") stands in the text it was loaded from, in
  // bytes from its start; npos when unknown (an element made, not loaded).
  static std::size_t OffsetOf(const MOLIDOMElement_var& element);
};
