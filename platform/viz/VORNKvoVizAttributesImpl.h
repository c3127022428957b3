#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationAttributes.h>
#include <kvoxml/platform/viz/VORNKvoVizFontImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizLineAttributeImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizMaterialIterImpl.h>

// The display attributes of a scene node, face or edge as the writer reads them.
// Bool getters return false, outputs unchanged, when the value is absent; objects
// handed out by pointer belong to the caller.
class KVOXML_EXPORT VORNKvoVizAttributesImpl {
 public:
  explicit VORNKvoVizAttributesImpl(const VORNVisualizationAttributesHandle& attributes)
      : attributes_(attributes) {}
  virtual ~VORNKvoVizAttributesImpl() = default;

  virtual bool GetHidden(bool& hidden) const;
  virtual bool GetRGBColor(unsigned short& red, unsigned short& green, unsigned short& blue) const;
  virtual bool GetAlphaColor(unsigned short& alpha) const;
  // A new font or line attribute, or null when there is none.
  virtual VORNKvoVizFontImpl* GetFont() const;
  virtual VORNKvoVizLineAttributeImpl* GetLineAttribute() const;
  // A new iterator over the visual materials, or null when there are none.
  virtual VORNKvoVizMaterialIterImpl* GetMaterialIterator() const;
  // The layer: identifier -1 means none, an empty name none.
  virtual bool GetLayer(int& identifier, VORNString& name) const;

 private:
  VORNVisualizationAttributesHandle attributes_;
};
