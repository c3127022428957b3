// The views and captures of a visualization: the two lists, each view and
// capture, the camera of a capture, the lists of annotation, construction-geometry
// and body identifiers, and the coordinate, plane and orientation elements they
// share with the texts and curves.

#include <memory>

#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/platform/base/Gk_Func.h>
#include <kvoxml/platform/viz/VORNKvoVizCaptureIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizChildIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizViewIterImpl.h>
#include <kvoxml/visualization/NUVXmlGeneratorViz.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;

// Resets count before the null check, so the caller reads 0 rather than an old value if the method
// returns early. A view that fails doesn't end the loop: its result goes to the list, and the
// list's Close gives the final answer.
VORNResult NUVXmlGeneratorViz::AddViews(MOLIDOMElement_var& parent, VORNKvoVizViewIterImpl* views,
                                        int& count) {
  count = 0;
  if (!views) return VORN_NULL_ARGUMENT;
  // The last argument is the level of the count: 2 for views and captures, 0 for the identifier
  // lists in AddIDList.
  NUVXmlCountedList list = NUVXmlCountedList::Make(*this, parent, S::Views, S::ViewCount, Gate(),
                                                   NUVXmlGate::kNoLevel, 2);
  if (list.HasFailed()) return list.GetResult();
  MOLIDOMElement_var element = list.GetElement();
  while (views->Next()) {
    std::unique_ptr<VORNKvoVizViewImpl> view{views->Current()};
    // A null view is passed over before the list hears of it, so it uses up no index.
    if (!view) continue;
    // GetCount is read before Add runs, so the index is the number of views counted so far: with
    // two views counted, the next one gets index 2, even if a null view came between.
    list.Add(AddView(element, view.get(), list.GetCount()));
  }
  count = list.GetCount();
  return list.Close();
}

// Only a failure to create the element ends the method early. Each optional part is written when
// its getter answers true or its iterator exists, so a part missing from the XML means the view
// had no value for it.
VORNResult NUVXmlGeneratorViz::AddView(MOLIDOMElement_var& parent, VORNKvoVizViewImpl* view,
                                       int index) {
  if (!view) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::View, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);
  VORNString text;
  if (view->GetDisplayName(text)) result &= AddNodeAttribute(element, S::DisplayName, text, 2);
  text = VORNString();
  if (view->GetID(text)) result &= AddNodeAttribute(element, S::ID, text, 0);
  text = VORNString();
  if (view->GetMechanicalID(text)) result &= AddNodeAttribute(element, S::MechanicalID, text, 0);
  bool hidden = false;
  // A known false goes to the writer as well; the attribute is skipped here only if the view can't
  // tell whether it is hidden.
  if (view->GetIsHidden(hidden)) result &= AddGatedBool(element, S::IsHidden, hidden, 0);

  float origin[3] = {0, 0, 0}, uVector[3] = {0, 0, 0}, vVector[3] = {0, 0, 0};
  if (view->GetViewAxis(origin, uVector, vVector)) {
    MOLIDOMElement_var plane;
    // AddPlane hands the new element back through plane. Nothing more is added to it here, whereas
    // AddCapture hangs coefficients on its plane.
    result &= AddPlane(element, S::ViewPlane, origin, uVector, vVector, plane, 0);
  }
  if (std::unique_ptr<VORNKvoVizPIDIterImpl> ids{view->GetAnnotationPIDIterator()}) {
    int count = 0;
    result &= AddAnnotationIDs(element, ids.get(), count);
    // The count goes on the view itself, at level 1, after the list has been walked, because
    // AddAnnotationIDs works it out along the way and leaves out empty identifiers.
    result &= AddGatedInt(element, S::AnnotationsCount, count, 1);
  }
  return result;
}

// Follows the same steps as AddViews, including the reset of count and the passing over of null
// captures; a change to index or count handling in one belongs in the other too.
VORNResult NUVXmlGeneratorViz::AddCaptures(MOLIDOMElement_var& parent,
                                           VORNKvoVizCaptureIterImpl* captures, int& count) {
  count = 0;
  if (!captures) return VORN_NULL_ARGUMENT;
  NUVXmlCountedList list = NUVXmlCountedList::Make(*this, parent, S::Captures, S::CaptureCount,
                                                   Gate(), NUVXmlGate::kNoLevel, 2);
  if (list.HasFailed()) return list.GetResult();
  MOLIDOMElement_var element = list.GetElement();
  while (captures->Next()) {
    std::unique_ptr<VORNKvoVizCaptureImpl> capture{captures->Current()};
    if (!capture) continue;
    list.Add(AddCapture(element, capture.get(), list.GetCount()));
  }
  count = list.GetCount();
  return list.Close();
}

// Writes what a view has, and adds the camera, the clipping plane with its coefficients, the
// construction-geometry list and the managed bodies. As in AddView, failures after the element
// exists are collected and don't stop the remaining parts.
VORNResult NUVXmlGeneratorViz::AddCapture(MOLIDOMElement_var& parent,
                                          VORNKvoVizCaptureImpl* capture, int index) {
  if (!capture) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Capture, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);
  VORNString text;
  if (capture->GetDisplayName(text)) result &= AddNodeAttribute(element, S::DisplayName, text, 2);
  text = VORNString();
  if (capture->GetID(text)) result &= AddNodeAttribute(element, S::ID, text, 0);
  text = VORNString();
  if (capture->GetMechanicalID(text)) {
    result &= AddNodeAttribute(element, S::MechanicalID, text, 0);
  }
  bool flag = false;
  if (capture->GetIsHidden(flag)) result &= AddGatedBool(element, S::IsHidden, flag, 0);
  // The flag is shared by two getters and reset between them, so the hidden state can't end up as
  // the active state.
  flag = false;
  if (capture->GetIsActive(flag)) result &= AddGatedBool(element, S::IsActive, flag, 0);
  const VORNString hiddenText = capture->GetHiddenText();
  // GetHiddenText has no yes-or-no answer, so an empty string is taken to mean that there is no
  // text to write.
  if (!hiddenText.IsEmpty()) result &= AddNodeAttribute(element, S::HiddenText, hiddenText, 0);

  if (std::unique_ptr<VORNKvoVizCameraImpl> camera{capture->GetCamera()}) {
    // The level is tested here for the camera as a whole, because AddCamera creates its element
    // without a test of its own. Without this check a Camera element could appear at a level that
    // should have none.
    if (OkayToWrite(generationMode_, 0)) result &= AddCamera(element, camera.get());
  }

  float origin[3] = {0, 0, 0}, uVector[3] = {0, 0, 0}, vVector[3] = {0, 0, 0};
  if (capture->GetClippingPlane(origin, uVector, vVector)) {
    MOLIDOMElement_var plane;
    result &= AddPlane(element, S::ClippingPlane, origin, uVector, vVector, plane, 0);
    float a = 0, b = 0, c = 0, d = 0;
    // The coefficients become a child of the plane element, so they need one: if AddPlane made no
    // element, plane is still empty and they are skipped.
    if (plane && capture->GetClippingPlaneCoefficients(a, b, c, d)) {
      MOLIDOMElement_var coefficients;
      // A separate result decides whether the four values can be written: they need the
      // coefficients element. It is merged into the capture's result afterwards, so a failure here
      // still reaches the caller.
      VORNResult coefficientsResult = AddNode(plane, S::PlaneCoefficients, coefficients);
      if (coefficientsResult.IsSuccess()) {
        coefficientsResult &= AddGatedDouble(coefficients, S::A, a, 0);
        coefficientsResult &= AddGatedDouble(coefficients, S::B, b, 0);
        coefficientsResult &= AddGatedDouble(coefficients, S::C, c, 0);
        coefficientsResult &= AddGatedDouble(coefficients, S::D, d, 0);
      }
      result &= coefficientsResult;
    }
  }

  if (std::unique_ptr<VORNKvoVizPIDIterImpl> ids{capture->GetAnnotationPIDIterator()}) {
    int count = 0;
    result &= AddAnnotationIDs(element, ids.get(), count);
    result &= AddGatedInt(element, S::AnnotationsCount, count, 1);
  }
  // Same pattern as the annotations above: no iterator means neither list nor count, while an
  // iterator without usable identifiers gives a count of 0.
  if (std::unique_ptr<VORNKvoVizPIDIterImpl> ids{capture->GetFTACGPIDIterator()}) {
    int count = 0;
    result &= AddFTACGIDs(element, ids.get(), count);
    result &= AddGatedInt(element, S::FTACGsCount, count, 1);
  }

  const bool manages = capture->GetManagesGeometry();
  // Passed to the writer even when false, so a capture that doesn't manage geometry can be told
  // from one that manages it but has no bodies. The body list follows only when it is true.
  result &= AddGatedBool(element, S::ManagesBodies, manages, 0);
  if (manages) {
    if (std::unique_ptr<VORNKvoEntityPIDIter> bodies{capture->GetBodyPIDIterator()}) {
      int count = 0;
      result &= AddBodyPIDs(element, bodies.get(), count);
      result &= AddGatedInt(element, S::ManagedBodiesCount, count, 1);
    }
  }
  return result;
}

// The camera type decides which one of view angle and zoom factor may be written, so an element
// never carries both. Name and orientation don't depend on the type.
VORNResult NUVXmlGeneratorViz::AddCamera(MOLIDOMElement_var& parent, VORNKvoVizCameraImpl* camera) {
  if (!camera) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Camera, element);
  if (result.IsFailure()) return result;
  // A negative angle or zoom (beyond rounding) is no value: only the projection
  // is written.
  switch (camera->GetCameraType()) {
    case 1: {
      result &= AddGatedText(element, S::Type, S::Perspective, 0);
      const float angle = camera->GetPerspectiveViewAngle();
      // Zero counts as a value and is written; the tolerance also lets through an angle that
      // rounding has pushed slightly below zero.
      if (Gk_Func::lesseq(0.0, angle, Gk_Def::FuzzReal)) {
        result &= AddGatedDouble(element, S::ViewAngle, angle, 0);
      }
      break;
    }
    case 2: {
      result &= AddGatedText(element, S::Type, S::Orthographic, 0);
      const float zoom = camera->GetOrthographicZoomFactor();
      if (Gk_Func::lesseq(0.0, zoom, Gk_Def::FuzzReal)) {
        result &= AddGatedDouble(element, S::ZoomFactor, zoom, 0);
      }
      break;
    }
    // Any type other than 1 or 2 is still recorded, as Unknown, with neither angle nor zoom, and
    // its name and orientation are written as usual.
    default:
      result &= AddGatedText(element, S::Type, S::Unknown, 0);
      break;
  }
  VORNString name;
  if (camera->GetCameraName(name)) result &= AddNodeAttribute(element, S::CameraName, name, 0);
  float eye[3] = {0, 0, 0}, target[3] = {0, 0, 0}, up[3] = {0, 0, 0};
  if (camera->GetOrientation(eye, target, up)) {
    result &= AddOrientation(element, S::Orientation, eye, target, up, 0);
  }
  return result;
}

// The annotation and construction-geometry lists share their shape: items with
// an index and the identifier, empty identifiers left out, the count at level 0.
template <typename AddItem>
static VORNResult AddIDList(const NUVXmlGeneratorViz& generator, const NUVXmlGate& gate,
                            MOLIDOMElement_var& parent, const char* listName, const char* countName,
                            VORNKvoVizPIDIterImpl* ids, int& count, AddItem addItem) {
  // Set before the early returns, because the callers write the count whether or not the list
  // succeeded.
  count = 0;
  if (!ids) return VORN_NULL_ARGUMENT;
  NUVXmlCountedList list = NUVXmlCountedList::Make(generator, parent, listName, countName, gate,
                                                   NUVXmlGate::kNoLevel, 0);
  if (list.HasFailed()) return list.GetResult();
  MOLIDOMElement_var element = list.GetElement();
  while (ids->Next()) {
    const VORNString id = ids->Current();
    // Skipped identifiers leave no gap in the numbering: for "P1", "" and "P2", the items counted
    // get the indexes 0 and 1.
    if (id.IsEmpty()) continue;
    list.Add(addItem(element, id, list.GetCount()));
  }
  count = list.GetCount();
  return list.Close();
}

// AddIDList is a free function, so the gate is passed in and the lambda carries this object along
// to build each item with AddAnnotationID.
VORNResult NUVXmlGeneratorViz::AddAnnotationIDs(MOLIDOMElement_var& parent,
                                                VORNKvoVizPIDIterImpl* ids, int& count) {
  return AddIDList(*this, Gate(), parent, S::AnnotationIDs, S::AnnotationsCount, ids, count,
                   [this](MOLIDOMElement_var& l, const VORNString& id, int index) {
                     return AddAnnotationID(l, id, index);
                   });
}

// Expects a non-empty identifier, which AddIDList ensures by filtering. The ID is written at level
// 2 here, whereas a view or capture writes its own ID at level 0.
VORNResult NUVXmlGeneratorViz::AddAnnotationID(MOLIDOMElement_var& parent, const VORNString& id,
                                               int index) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::AnnotationID, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);
  result &= AddNodeAttribute(element, S::ID, id, 2);
  return result;
}

// The construction-geometry twin of AddAnnotationIDs: only the list name, the count name and the
// item method differ, so rules such as leaving out empty identifiers are changed once, in
// AddIDList.
VORNResult NUVXmlGeneratorViz::AddFTACGIDs(MOLIDOMElement_var& parent, VORNKvoVizPIDIterImpl* ids,
                                           int& count) {
  return AddIDList(*this, Gate(), parent, S::FTACGIDs, S::FTACGsCount, ids, count,
                   [this](MOLIDOMElement_var& l, const VORNString& id, int index) {
                     return AddFTACGID(l, id, index);
                   });
}

// Must keep the levels of AddAnnotationID, index at 1 and ID at 2, if both kinds of list are to
// look alike at each generation mode.
VORNResult NUVXmlGeneratorViz::AddFTACGID(MOLIDOMElement_var& parent, const VORNString& id,
                                          int index) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::FTACGID, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);
  result &= AddNodeAttribute(element, S::ID, id, 2);
  return result;
}

// Bodies come from an entity iterator, not from the string identifiers AddIDList reads, so they go
// through AddPIDList, as the owners of a PMI do.
VORNResult NUVXmlGeneratorViz::AddBodyPIDs(MOLIDOMElement_var& parent, VORNKvoEntityPIDIter* ids,
                                           int& count) {
  return AddPIDList(parent, S::ManagedBodyIDs, S::ManagedBodyID, S::ManagedBodiesCount, ids, count);
}

// ---------------------------------------------------------------------------
// Coordinates, planes and orientations

VORNResult NUVXmlGeneratorViz::AddCoord3D(MOLIDOMElement_var& parent, const MOLUnicodeString& name,
                                          const float xyz[3], XMLGenerationMode level) {
  // The encoding helper is told the gate and the level separately, so the decision whether to
  // write is made there and callers needn't test it first.
  return NUVXmlEncodings::AddCoord3D(*this, parent, name.c_str(), xyz, Gate(), level);
}

// Takes no name because the coordinates go onto the element passed in; AddCoord3D is the one to
// use when they need a named element of their own.
VORNResult NUVXmlGeneratorViz::AddCoord3DAttributeXYZ(MOLIDOMElement_var& element,
                                                      const float xyz[3], XMLGenerationMode level) {
  return NUVXmlEncodings::AddCoord3DAttributes(*this, element, xyz, Gate(), level);
}

// Eye, target and up are all plain float pointers, so the compiler won't notice two of them
// swapped; keep this order in every call. Each must point to three values.
VORNResult NUVXmlGeneratorViz::AddOrientation(MOLIDOMElement_var& parent,
                                              const MOLUnicodeString& name, const float eye[3],
                                              const float target[3], const float up[3],
                                              XMLGenerationMode level) {
  return NUVXmlEncodings::AddOrientation(*this, parent, name.c_str(), eye, target, up, Gate(),
                                         level);
}

// Gives the plane element back to the caller for further children. It can remain empty, so test it
// before use, as AddCapture does. The origin comes before the two direction vectors, and the
// compiler can't catch a mix-up.
VORNResult NUVXmlGeneratorViz::AddPlane(MOLIDOMElement_var& parent, const MOLUnicodeString& name,
                                        const float origin[3], const float uVector[3],
                                        const float vVector[3], MOLIDOMElement_var& plane,
                                        XMLGenerationMode level) {
  return NUVXmlEncodings::AddPlane(*this, parent, name.c_str(), origin, uVector, vVector, Gate(),
                                   level, &plane);
}
