#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/pmi/VORNKvoPMIText.h>
#include <kvoxml/platform/pmi/VORNKvoPMITextItemData.h>
#include <kvoxml/pmi/VORNKvoPMIStrings.h>

// The field lists the PMI writer and reader share, kept once so that the two
// cannot drift apart: each walks the same list in the same order.
class KVOXML_EXPORT NUVXmlPMIFields {
 public:
  // The attributes of a note's "Text" element, in document order: visit(name,
  // field) for each field of item (VORNString, NUVPMIFont, bool, float or double).
  // Item is VORNKvoPMITextItemData, const for the writer.
  template <typename Item, typename Visit>
  static void ForEachTextField(Item& item, Visit&& visit) {
    using S = VORNKvoPMIStrings;
    visit(S::Label, item.label);
    visit(S::FontName, item.fontName);
    visit(S::FontType, item.fontType);
    visit(S::FixedPitch, item.fixedPitch);
    visit(S::Height, item.height);
    visit(S::Bold, item.bold);
    visit(S::Italic, item.italic);
    visit(S::Underline, item.underline);
    visit(S::StrikeThrough, item.strikeThrough);
    visit(S::Overline, item.overline);
    visit(S::Ratio, item.ratio);
    visit(S::Slant, item.slant);
    visit(S::ColorRed, item.red);
    visit(S::ColorGreen, item.green);
    visit(S::ColorBlue, item.blue);
    visit(S::ColorAlpha, item.alpha);
  }

  // The eight texts of a dimension's "Texts", in the order of its GetTexts.
  static constexpr int kDimensionTextCount = 8;
  static const char* const kDimensionTexts[kDimensionTextCount];
  // The texts of a tolerance's "Texts", one per slot of VORNKvoPMIText.
  static const char* const kToleranceTexts[VORNKvoPMIText::kSlotCount];
};
