// The visual PMI of a part visualization: the "PMI" body of an annotation node,
// with its owner identifiers, edges, texts and filled areas.
#include <memory>

#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/platform/viz/VORNKvoVizCaptureIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizChildIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizViewIterImpl.h>
#include <kvoxml/visualization/NUVXmlGeneratorViz.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;

// The element comes first because the other parts hang on it; if it can't be made, the method ends
// there. After that a failing part doesn't stop the ones behind it: its outcome is merged into
// result and the writing goes on.
VORNResult NUVXmlGeneratorViz::AddPMI(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                      VORNKvoVizPMIImpl* pmi) {
  if (!pmi) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::PMI, element);
  if (result.IsFailure()) return result;
  VORNString text;
  if (pmi->GetDisplayName(text)) result &= AddNodeAttribute(element, S::DisplayName, text, 2);
  // Each getter starts from an empty string, so one that answers true without filling text can't
  // write the previous value under its own name.
  text = VORNString();
  if (pmi->GetID(text)) result &= AddNodeAttribute(element, S::ID, text, 0);
  text = VORNString();
  if (pmi->GetMechanicalID(text)) result &= AddNodeAttribute(element, S::MechanicalID, text, 0);

  // Without an owner iterator neither the list nor its count is written. The edges and texts below
  // differ: their counts are still passed on, as 0.
  if (std::unique_ptr<VORNKvoEntityPIDIter> owners{pmi->GetLinkIterator()}) {
    int count = 0;
    result &= AddOwnerPIDs(element, owners.get(), count);
    result &= AddGatedInt(element, S::PMIOwnerCount, count, 2);
  }

  int edgeCount = 0;
  // Preset for a null iterator: AddEdges is then not called, and this code is what gets merged
  // into result.
  VORNResult edges = VORN_NULL_ARGUMENT;
  if (std::unique_ptr<VORNKvoVizEdgeIterImpl> iterator{pmi->GetEdgeIterator()}) {
    edges = AddEdges(element, node, iterator.get(), S::PMIEdgeCount, edgeCount);
  }
  result |= edges;
  result &= AddGatedInt(element, S::PMIEdgeCount, edgeCount, 2);

  int textCount = 0;
  VORNResult texts = VORN_NULL_ARGUMENT;
  if (std::unique_ptr<VORNKvoVizTextIterImpl> iterator{pmi->GetTextIterator()}) {
    texts = AddTexts(element, iterator.get(), textCount);
  }
  result |= texts;
  result &= AddGatedInt(element, S::PMITextCount, textCount, 2);

  // Most annotations have no filled areas: a missing mesh is no failure.
  if (std::unique_ptr<VORNKvoVizMeshImpl> mesh{pmi->GetMesh()}) {
    result |= AddMesh(element, node, mesh.get());
  }
  return result;
}

// Sets count before anything can fail, so AddPMI has 0 to write when texts is null or the list
// can't be opened. The iterator stays with the caller, while each text it yields is owned and
// freed here.
VORNResult NUVXmlGeneratorViz::AddTexts(MOLIDOMElement_var& parent, VORNKvoVizTextIterImpl* texts,
                                        int& count) {
  count = 0;
  if (!texts) return VORN_NULL_ARGUMENT;
  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, parent, S::Texts, S::PMITextCount, Gate(), 0, 0);
  if (list.HasFailed()) return list.GetResult();
  while (texts->Next()) {
    std::unique_ptr<VORNKvoVizTextImpl> item{texts->Current()};
    if (!item) continue;
    // The lambda holds references to this turn's item, so it has to run before the turn ends and
    // frees the text.
    list.AddItem([&](MOLIDOMElement_var& element, int index) {
      return AddText(element, item.get(), index);
    });
  }
  count = list.GetCount();
  return list.Close();
}

VORNResult NUVXmlGeneratorViz::AddText(MOLIDOMElement_var& parent, VORNKvoVizTextImpl* text,
                                       int index) {
  if (!text) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Text, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);
  // The three vectors are written below without a test, so the zeros are what appears for a
  // coordinate that GetTextString leaves unset. Colour, alpha and font, in contrast, are written
  // only when the text has them.
  float anchor[3] = {0, 0, 0}, direction[3] = {0, 0, 0}, normal[3] = {0, 0, 0};
  const VORNString string = text->GetTextString(anchor, direction, normal);
  result &= AddNodeAttribute(element, S::PMIText, string, 0);
  unsigned short red = 0xFFFF, green = 0xFFFF, blue = 0xFFFF;
  if (text->GetRGBColor(red, green, blue)) {
    result &= AddRGBColorAttribute(element, red, green, blue, 0);
  }
  unsigned short alpha = 0xFFFF;
  if (text->GetAlphaColor(alpha)) result &= AddAlphaColorAttribute(element, alpha, 0);
  if (std::unique_ptr<VORNKvoVizFontImpl> font{text->GetFont()}) {
    result &= AddFont(element, font.get());
  }
  result &= AddCoord3D(element, S::AnchorPoint, anchor, 0);
  result &= AddCoord3D(element, S::Direction, direction, 0);
  result &= NUVXmlEncodings::AddNormal3D(*this, element, S::Normal, normal, Gate(), 0);
  return result;
}

// Differs from AddBodyPIDs only in the three names it passes; the null check and the counting are
// left to AddPIDList.
VORNResult NUVXmlGeneratorViz::AddOwnerPIDs(MOLIDOMElement_var& parent, VORNKvoEntityPIDIter* ids,
                                            int& count) {
  return AddPIDList(parent, S::PMIOwnerIDs, S::PMIOwnerID, S::PMIOwnerCount, ids, count);
}
