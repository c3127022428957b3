#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "tools/DocumentKind.h"

#include <kvoxml/platform/xml/NUVXmlDocReader.h>

// What a document of a kind without a reader must look like, as far as it can be
// told without one: its main element, the element names its vocabulary knows, and
// its lists, each a list element whose count attribute gives the number of its
// child elements. An element that carries a list's count attribute and holds that
// list (a section count on the main element, say) must give the same number.
struct DocumentStructure {
  struct List {
    const char* element;
    const char* count;
  };
  std::vector<const char*> mains;  // the main element's names (any one, or the root itself)
  std::vector<std::string> names;  // element names below the root
  std::vector<List> lists;

  // Adds every text of a vocabulary class (element, attribute and value names
  // alike: an element name is known when its vocabulary has it at all).
  template <std::size_t N>
  void AddNames(const char* const (&texts)[N]) {
    names.insert(names.end(), texts, texts + N);
  }
};

// Checks the loaded document against structure and adds one finding per place
// that differs, named by the element's path with positions
// ("/MfgDocument/MfgData/SimpleHoleFeatures[1]: ..."), with the code VORN_NO_DATA.
void CheckStructure(const NUVXmlDocReader& document, const DocumentStructure& structure,
                    ToolWarnings& findings);
