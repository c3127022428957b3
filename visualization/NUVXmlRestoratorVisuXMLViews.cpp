// The readers of NUVXmlRestoratorVisuXML for the "Views" and "Captures" lists:
// views, captures, cameras, annotation identifier lists, and the plane,
// orientation and coordinate readers they share with the text reader.
//
// Every float triple a reader fills is preset to the largest finite float, so
// that a triple the document does not hold reaches the model as 3.4028235e38 in
// each component.
#include <limits>

#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;
using Holds = NUVXmlRestoratorA::Holds;

namespace {

constexpr float kUnsetFloat = std::numeric_limits<float>::max();

// Three floats that start out unset, so a reader that returns without writing leaves a
// recognisable value instead of indeterminate memory. The readers fill value as a plain float
// array, and Widen then produces the doubles that the model's setters are called with.
struct Triple {
  float value[3] = {kUnsetFloat, kUnsetFloat, kUnsetFloat};
  // The caller must supply room for three doubles, as the 3 in the parameter is not enforced by
  // the language. The conversion is exact, so an unset component is still equal to the largest
  // float afterwards.
  void Widen(double out[3]) const {
    for (int i = 0; i < 3; ++i) out[i] = value[i];
  }
};

// The identifier texts every view and capture may carry.
template <typename Item>
VORNResult RestoreIdentity(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element,
                           Item& item) {
  // Item needs only the four setters used below, which lets views and captures share this code.
  // Each setter is called only for an attribute that is present, so an absent one leaves the
  // item's own default in place.
  VORNResult result;
  VORNString text;
  if (r.GetNodeAttribute(element, S::DisplayName, text)) result &= item.SetDisplayName(text);
  if (r.GetNodeAttribute(element, S::ID, text)) result &= item.SetPID(text);
  if (r.GetNodeAttribute(element, S::MechanicalID, text)) {
    // The identifier text is wrapped in an entity object of its own, filled before it is handed to
    // the item.
    VORNVisualizationEntityIDHandle entity(new VORNDefaultVisualizationEntityID());
    result &= entity->SetStringEntityID(text);
    result &= item.SetEntityID(entity);
  }
  bool hidden = false;
  if (r.GetNodeAttribute(element, S::IsHidden, hidden)) result &= item.SetIsHidden(hidden);
  return result;
}

}  // namespace

// ---------------------------------------------------------------------------
// Views

VORNResult NUVXmlRestoratorVisuXML::RestoreViews(const MOLIDOMElement_var& views) {
  // Without an exporter there is nowhere to deliver the list, so the method returns before it
  // reads any view.
  if (!exporter_) return VORN_NO_EXPORTER;
  VORNResult result;
  VORNVisualizationViewArrayHandle list(new VORNVisualizationViewArray());
  NUVXmlChildIterator items(views, S::View);
  while (items.Next()) {
    VORNVisualizationViewHandle view;
    // Each view is judged by its own status: one that fails is reported and left out, and the loop
    // goes on with the next.
    const VORNResult read = RestoreView(items.Current(), view);
    if (read.IsSuccess() && view) {
      result |= list->AddView(view);
    } else {
      Report(items.Current(), read, "view left out");
    }
  }
  // The list is delivered once, after the loop, even if it is empty or some views were left out.
  result &= exporter_->SetViews(list);
  return result;
}

// Fills a new view with its identity, its plane and its annotation identifiers, and assigns made
// only as the last step, so the caller never receives a half-filled view.
VORNResult NUVXmlRestoratorVisuXML::RestoreView(const MOLIDOMElement_var& element,
                                                VORNVisualizationViewHandle& made) {
  VORNVisualizationViewHandle view(new VORNDefaultVisualizationView());
  VORNResult result = RestoreIdentity(*this, element, *view);

  Triple origin, uVector, vVector;
  result =
      GetPlane(element, MOLUnicodeString(S::ViewPlane), origin.value, uVector.value, vVector.value);
  // An absent ViewPlane also counts as success, so SetViewAxis is then called with the preset
  // largest float in all nine components.
  if (result.IsSuccess()) {
    double o[3], u[3], v[3];
    origin.Widen(o);
    uVector.Widen(u);
    vVector.Widen(v);
    result &= view->SetViewAxis(o, u, v);
  }

  VORNVisualizationPIDArrayHandle ids;
  result = RestoreAnnotationIDList(element, ids);
  if (result.IsSuccess()) result &= view->SetAnnotationPIDs(ids);
  if (result.IsSuccess()) made = view;
  return result;
}

// Tells a missing list from an empty one: without an AnnotationIDs element the method succeeds and
// ids stays unfilled, while an element without children gives an array with no entries.
// Identifiers are added in document order, with no check for duplicates.
VORNResult NUVXmlRestoratorVisuXML::RestoreAnnotationIDList(const MOLIDOMElement_var& element,
                                                            VORNVisualizationPIDArrayHandle& ids) {
  MOLIDOMElement_var list;
  if (!GetNode(element, S::AnnotationIDs, list)) return VORN_SUCCESS;
  VORNVisualizationPIDArrayHandle made(new VORNDefaultVisualizationPIDArray());
  VORNResult result;
  NUVXmlChildIterator items(list, S::AnnotationID);
  VORNString id;
  while (items.Next()) {
    // An entry without an ID adds nothing to the array; it is reported, and the loop continues
    // with the next entry.
    if (GetNodeAttribute(items.Current(), S::ID, id)) {
      result |= made->AddPID(id);
    } else {
      result |= ReportAttribute(items.Current(), VORN_NO_DATA, S::ID);
    }
  }
  if (result.IsSuccess()) ids = made;
  return result;
}

// ---------------------------------------------------------------------------
// Captures and cameras

VORNResult NUVXmlRestoratorVisuXML::RestoreCaptures(const MOLIDOMElement_var& captures) {
  // The same check as for views: no capture is read unless there is an exporter to take the list.
  if (!exporter_) return VORN_NO_EXPORTER;
  VORNResult result;
  VORNVisualizationCaptureArrayHandle list(new VORNVisualizationCaptureArray());
  NUVXmlChildIterator items(captures, S::Capture);
  while (items.Next()) {
    VORNVisualizationCaptureHandle capture;
    const VORNResult read = RestoreCapture(items.Current(), capture);
    if (read.IsSuccess() && capture) {
      result |= list->AddCapture(capture);
    } else {
      Report(items.Current(), read, "capture left out");
    }
  }
  // Runs after the loop whatever its outcome, so the exporter receives the captures that could be
  // read.
  result &= exporter_->SetCaptures(list);
  return result;
}

// Works like RestoreView, with an active flag, a camera and a clipping plane in place of the view
// plane. The capture is handed out only at the end.
VORNResult NUVXmlRestoratorVisuXML::RestoreCapture(const MOLIDOMElement_var& element,
                                                   VORNVisualizationCaptureHandle& made) {
  VORNVisualizationCaptureHandle capture(new VORNDefaultVisualizationCapture());
  VORNResult result = RestoreIdentity(*this, element, *capture);
  bool active = false;
  if (GetNodeAttribute(element, S::IsActive, active)) result &= capture->SetIsActive(active);

  VORNVisualizationCameraHandle camera;
  // A capture without a Camera element is accepted: the reader then succeeds with camera unfilled,
  // and that empty handle is what SetCamera gets.
  result = RestoreCamera(element, camera);
  if (result.IsSuccess()) result &= capture->SetCamera(camera);

  Triple origin, uVector, vVector;
  result = GetPlane(element, MOLUnicodeString(S::ClippingPlane), origin.value, uVector.value,
                    vVector.value);
  // As with the view plane, a capture without a ClippingPlane still gets here, and the model then
  // receives the unset value in each component.
  if (result.IsSuccess()) {
    double o[3], u[3], v[3];
    origin.Widen(o);
    uVector.Widen(u);
    vVector.Widen(v);
    result &= capture->SetClippingPlane(o, u, v);
  }

  VORNVisualizationPIDArrayHandle ids;
  result = RestoreAnnotationIDList(element, ids);
  if (result.IsSuccess()) result &= capture->SetAnnotationPIDs(ids);
  if (result.IsSuccess()) made = capture;
  return result;
}

// Reads the projection first and the orientation second, both into a local camera. The caller's
// handle is assigned only if the final status is a success.
VORNResult NUVXmlRestoratorVisuXML::RestoreCamera(const MOLIDOMElement_var& capture,
                                                  VORNVisualizationCameraHandle& camera) {
  MOLIDOMElement_var element;
  if (!GetNode(capture, S::Camera, element)) return VORN_SUCCESS;
  VORNVisualizationCameraHandle made(new VORNDefaultVisualizationCamera());
  VORNResult result;
  VORNString name;
  if (GetNodeAttribute(element, S::CameraName, name)) result &= made->SetCameraName(name);
  // "Type" is not read: the value present gives the projection, the zoom first.
  float value = 0;
  // The order decides when both values are present: with a ZoomFactor of 2 and a ViewAngle of 45
  // the camera becomes orthographic with 2, and the angle is not looked at. With neither, no
  // projection is set here.
  if (GetNodeAttribute(element, S::ZoomFactor, value)) {
    result &= made->SetOrthographicCamera(value);
  } else if (GetNodeAttribute(element, S::ViewAngle, value)) {
    result &= made->SetPerspectiveCamera(value);
  }

  Triple eye, target, up;
  // A camera without an Orientation succeeds too, and its eye, target and up are then passed on
  // unset.
  result = GetOrientation(element, eye.value, target.value, up.value);
  if (result.IsSuccess()) {
    double e[3], t[3], u[3];
    eye.Widen(e);
    target.Widen(t);
    up.Widen(u);
    result &= made->SetOrientation(e, t, u);
  }
  if (result.IsSuccess()) camera = made;
  return result;
}

// ---------------------------------------------------------------------------
// Planes, orientations and coordinates

VORNResult NUVXmlRestoratorVisuXML::GetPlane(const MOLIDOMElement_var& element,
                                             const MOLUnicodeString& name, float origin[3],
                                             float uVector[3], float vVector[3]) const {
  MOLIDOMElement_var plane;
  // Looks for the plane only to tell absence from failure. An absent plane is a success that
  // leaves the three arrays untouched, which is why callers must preset them. The actual read
  // below starts again from the parent element and the name.
  if (!GetNode(element, name, plane)) return VORN_SUCCESS;
  const VORNResult result =
      NUVXmlEncodings::GetPlaneComplete(*this, element, name.c_str(), origin, uVector, vVector);
  if (result.IsFailure()) {
    // On failure the caller gets the value returned by the report, not the status of the read
    // itself.
    return NUVXmlEncodings::ReportFrame(*this, element, name.c_str(), NUVXmlEncodings::kPlaneParts,
                                        3, Holds::kSingle, result);
  }
  return result;
}

// Follows the same contract as GetPlane: an absent Orientation is a success with the arrays
// unchanged, and a failed read is reported before its status goes back.
VORNResult NUVXmlRestoratorVisuXML::GetOrientation(const MOLIDOMElement_var& element, float eye[3],
                                                   float target[3], float up[3]) const {
  MOLIDOMElement_var orientation;
  if (!GetNode(element, S::Orientation, orientation)) return VORN_SUCCESS;
  const VORNResult result =
      NUVXmlEncodings::GetOrientationComplete(*this, element, S::Orientation, eye, target, up);
  if (result.IsFailure()) {
    return NUVXmlEncodings::ReportFrame(*this, element, S::Orientation,
                                        NUVXmlEncodings::kOrientationParts, 3, Holds::kSingle,
                                        result);
  }
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::GetTextProperties(const MOLIDOMElement_var& text,
                                                      float anchor[3], float direction[3],
                                                      float normal[3]) const {
  // All three reads run whatever the earlier ones return, because the right side of the compound
  // assignment is evaluated each time. A text without an anchor can therefore still get its
  // direction and normal.
  VORNResult result = GetCoord3D(text, MOLUnicodeString(S::AnchorPoint), anchor);
  result &= GetCoord3D(text, MOLUnicodeString(S::Direction), direction);
  result &= GetNormal3D(text, MOLUnicodeString(S::Normal), normal);
  return result;
}

// Reads the three components from the element itself, using the standard set of component names;
// the overload below takes the name of the triple instead.
VORNResult NUVXmlRestoratorVisuXML::GetCoord3D(const MOLIDOMElement_var& element,
                                               float xyz[3]) const {
  return NUVXmlEncodings::GetCoord3DComplete(*this, element, NUVXmlEncodings::kXYZ, xyz);
}

VORNResult NUVXmlRestoratorVisuXML::GetCoord3D(const MOLIDOMElement_var& element,
                                               const MOLUnicodeString& name, float xyz[3]) const {
  return NUVXmlEncodings::GetCoord3DComplete(*this, element, name.c_str(), xyz);
}

// Differs from the unnamed GetCoord3D only in the component names it looks for.
VORNResult NUVXmlRestoratorVisuXML::GetNormal3D(const MOLIDOMElement_var& element,
                                                float xyz[3]) const {
  return NUVXmlEncodings::GetCoord3DComplete(*this, element, NUVXmlEncodings::kNormalXYZ, xyz);
}

VORNResult NUVXmlRestoratorVisuXML::GetNormal3D(const MOLIDOMElement_var& element,
                                                const MOLUnicodeString& name, float xyz[3]) const {
  MOLIDOMElement_var child;
  // A missing child is VORN_NO_DATA here, not a success as in GetPlane, and xyz keeps its presets.
  // If the child exists, its components are read by the overload above.
  if (!GetNode(element, name, child)) return VORN_NO_DATA;
  return GetNormal3D(child, xyz);
}
