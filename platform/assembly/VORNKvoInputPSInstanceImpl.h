#pragma once

#include <optional>

#include <kvoxml/platform/assembly/VORNKvoPSInstanceMiscDataImpl.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

class VORNKvoInputPSReferenceImpl;

// The state of one instance of a product structure, owned by the structure's
// implementation. Read and change it through a VORNKvoInputPSInstance handle.
class KVOXML_EXPORT VORNKvoInputPSInstanceImpl {
 public:
  explicit VORNKvoInputPSInstanceImpl(const VORNString& name,
                                      VORNKvoInputPSReferenceImpl* reference)
      : name(name), reference(reference) {}

  struct Color {
    unsigned short red = 0;
    unsigned short green = 0;
    unsigned short blue = 0;
  };

  VORNString name;
  std::optional<VORNString> persistentName;
  std::optional<Color> color;
  std::optional<unsigned short> alpha;
  std::optional<bool> hidden;
  std::optional<bool> suppressed;
  // The placement in the parent: rotation rows and translation; identity by default.
  double matrix[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
  double translation[3] = {0.0, 0.0, 0.0};
  VORNUseCountedHolder<VORNKvoPSInstanceMiscDataImpl> miscData;
  // The reference this instance places; never null, owned by the same structure.
  VORNKvoInputPSReferenceImpl* reference;
};
