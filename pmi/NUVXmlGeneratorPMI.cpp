/*
 * Turns the PMI data behind pmi_ into a subtree of the XML document. Generate starts the descent:
 * sets hold views and captures, views hold the annotations, and the annotation kinds write their
 * own part before handing over to AddAnnotationData for the part they share. The usual pattern is
 * to create the element, give up if that fails, and then combine the attribute results with &=, so
 * that one failed attribute does not stop the next. Repeated children go through
 * NUVXmlCountedList, which is fed in a loop and closed after it.
 */
#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/identifiers/NUVXmlGeneratorMapping.h>
#include <kvoxml/platform/assembly/VORNKvoInputPSReference.h>
#include <kvoxml/platform/pmi/VORNKvoPMITypesUtil.h>
#include <kvoxml/pmi/NUVXmlGeneratorPMI.h>
#include <kvoxml/pmi/NUVXmlPMIAttributeNames.h>
#include <kvoxml/pmi/NUVXmlPMIFields.h>
#include <kvoxml/pmi/VORNKvoPMIStrings.h>

using S = VORNKvoPMIStrings;
using Types = VORNKvoPMITypesUtil;

// pmi may be null; Generate then adds nothing. The data is not read here but when Generate runs,
// through pmi_.GetImpl().
NUVXmlGeneratorPMI::NUVXmlGeneratorPMI(VORNKvoPMIDataImpl* pmi) : pmi_(pmi) {}
NUVXmlGeneratorPMI::NUVXmlGeneratorPMI(const NUVXmlGeneratorPMI& other) = default;
NUVXmlGeneratorPMI& NUVXmlGeneratorPMI::operator=(const NUVXmlGeneratorPMI& other) = default;
NUVXmlGeneratorPMI::~NUVXmlGeneratorPMI() = default;

MOLUnicodeString NUVXmlGeneratorPMI::GetMainNodeName() const { return "PMIData"; }

// Fills the element the caller supplies instead of creating one. A set that fails is passed to the
// list as a failed result and the loop goes on, so the sets after it are still written.
VORNResult NUVXmlGeneratorPMI::Generate(MOLIDOMElement_var& mainElement) {
  // Declared first, so it is destroyed last: its lifetime spans the writing of every set below,
  // including the numbers formatted deep in the nested methods.
  NUVXmlLocaleBracket bracket;
  VORNResult result;
  const VORNKvoPMIDataImpl* pmi = pmi_.GetImpl();
  // Leaves before the list is set up, so a generator without data puts nothing into mainElement.
  if (!pmi) return result;
  NUVXmlCountedList list(*this, mainElement, S::AnnotationSetCount);
  auto sets = pmi->GetSetIterator();
  while (sets.Next()) list.Add(AddAnnotationSet(mainElement, sets.Current()));
  // The loop does not touch result; closing the list is what carries the outcome of the sets into
  // it. It has to follow the loop, when the last set has been added.
  result &= list.Close();
  return result;
}

// Writes the set's own attributes, then its views, then its captures. Both lists use the same
// element, with no wrapper around either, so the views' elements precede the captures' in the
// document.
VORNResult NUVXmlGeneratorPMI::AddAnnotationSet(const MOLIDOMElement_var& parent,
                                                const VORNKvoPMIAnnotationSetData& set) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::AnnotationSet, element);
  if (result.IsFailure()) return result;
  VORNKvoInputPSReference reference;
  // The attribute is left out when the set has no reference, so a reader can tell a missing
  // reference from an empty name.
  if (set.GetAsmReference(reference)) {
    result &= AddNodeAttribute(element, S::Reference, reference.GetReferenceName());
  }
  result &= AddNodeAttribute(element, S::Standard, set.GetStandard());
  result &= AddBoolAttribute(element, S::IsHidden, set.IsHidden());

  // One view's failure does not end the set: its result goes to the list, and the captures are
  // written whatever the views returned.
  NUVXmlCountedList views(*this, element, S::AnnotationViewCount);
  auto viewIter = set.GetViewIterator();
  while (viewIter.Next()) views.Add(AddAnnotationView(element, viewIter.Current()));
  result &= views.Close();

  NUVXmlCountedList captures(*this, element, S::CaptureCount);
  auto captureIter = set.GetCaptureIterator();
  while (captureIter.Next()) captures.Add(AddCapture(element, captureIter.Current()));
  result &= captures.Close();
  return result;
}

// Writes the view's plane, if it has one, and then its annotations grouped by kind. The plane also
// matters further down: AddDimension is told whether it exists and leaves out the dimension line
// if it does not.
VORNResult NUVXmlGeneratorPMI::AddAnnotationView(const MOLIDOMElement_var& parent,
                                                 const VORNKvoPMIAnnotationViewData& view) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::AnnotationView, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, S::Name, view.GetName());
  result &= AddBoolAttribute(element, S::IsHidden, view.IsHidden());
  result &= AddNodeAttribute(element, S::ID, view.GetID());

  // The zeros are never written as a plane: without an axis only IsPlaneDefined is written, as
  // false, and ViewPlane is skipped.
  float origin[3] = {0, 0, 0}, u[3] = {0, 0, 0}, v[3] = {0, 0, 0};
  const bool hasPlane = view.GetAxis(origin, u, v);
  result &= AddBoolAttribute(element, S::IsPlaneDefined, hasPlane);
  if (hasPlane) result &= AddPlane(element, S::ViewPlane, origin, u, v);

  // One list of every kind, in this order; callout dimensions follow their own.
  NUVXmlCountedList annotations(*this, element, S::AnnotationCount);
  auto notes = view.GetNoteIterator();
  while (notes.Next()) annotations.Add(AddNote(element, notes.Current()));
  auto roughness = view.GetRoughnessIterator();
  while (roughness.Next()) annotations.Add(AddRoughness(element, roughness.Current()));
  auto datums = view.GetDatumIterator();
  while (datums.Next()) annotations.Add(AddDatum(element, datums.Current()));
  auto targets = view.GetDatumTargetIterator();
  while (targets.Next()) annotations.Add(AddDatumTarget(element, targets.Current()));
  auto gdts = view.GetGDTIterator();
  while (gdts.Next()) annotations.Add(AddGDT(element, gdts.Current()));
  // Callout dimensions become siblings of the dimension that owns them and count in the same list.
  // A view with 2 notes and 1 dimension that has 3 callouts makes 2 + 1 + 3 = 6 Add calls. Only
  // one level is followed: AddDimension does not look at the callouts of a callout.
  auto dimensions = view.GetDimensionIterator();
  while (dimensions.Next()) {
    // The reference is used again for the callouts after the dimension is written, so dimensions
    // must not be advanced before the inner loop ends.
    const VORNKvoPMIDimensionData& dimension = dimensions.Current();
    annotations.Add(AddDimension(element, dimension, hasPlane));
    auto callouts = dimension.GetDimensionIterator();
    while (callouts.Next()) annotations.Add(AddDimension(element, callouts.Current(), hasPlane));
  }
  result &= annotations.Close();
  return result;
}

// Reads the capture's state into locals first and then writes the attributes, so the order in the
// document does not depend on the order of the getters. The linked annotations come last, in an
// element of their own.
VORNResult NUVXmlGeneratorPMI::AddCapture(const MOLIDOMElement_var& parent,
                                          const VORNKvoPMICaptureData& capture) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Capture, element);
  if (result.IsFailure()) return result;

  bool flag = false, current = false;
  VORNString text;
  capture.GetAttributes(flag, current, text);
  VORNString cameraName;
  NUVPMICameraType cameraType = kPMICameraUnknown;
  // The results of the camera getters are not tested and the values are written in any case; the
  // initial zeros and kPMICameraUnknown are what appears for whatever GetCamera does not set.
  float origin[3] = {0, 0, 0}, target[3] = {0, 0, 0}, direction[3] = {0, 0, 0}, up[3] = {0, 0, 0};
  float viewAngle = 0, zoom = 0;
  capture.GetCamera(cameraName, cameraType, origin, target, direction, up, viewAngle, zoom);
  float clipOrigin[3] = {0, 0, 0}, clipNormal[3] = {0, 0, 0};
  // ClipOrigin and ClipNormal are written even when this is false. A reader has to consult
  // HasClippingPlane before using them, because zero vectors may simply mean that there is no
  // plane.
  const bool clipped = capture.GetClippingPlane(clipOrigin, clipNormal);

  result &= AddNodeAttribute(element, S::Name, capture.GetName());
  result &= AddBoolAttribute(element, S::IsHidden, capture.IsHidden());
  result &= AddNodeAttribute(element, S::ID, capture.GetID());
  result &= AddBoolAttribute(element, S::IsCurrent, current);
  result &= AddNodeAttribute(element, S::Text, text);
  result &= AddNodeAttribute(element, S::CamName, cameraName);
  result &= AddNodeAttribute(element, S::CamType, Types::AsString(cameraType));
  result &= AddCoord3D(element, S::CamOrigin, origin);
  result &= AddCoord3D(element, S::CamTarget, target);
  result &= AddCoord3D(element, S::CamDirection, direction);
  result &= AddCoord3D(element, S::CamUpDirection, up);
  result &= AddDoubleAttribute(element, S::CamViewAngle, viewAngle);
  result &= AddDoubleAttribute(element, S::CamZoom, zoom);
  result &= AddBoolAttribute(element, S::HasClippingPlane, clipped);
  result &= AddCoord3D(element, S::ClipOrigin, clipOrigin);
  result &= AddCoord3D(element, S::ClipNormal, clipNormal);

  // Unlike the lists built directly on element, this one has a LinkedElements element of its own,
  // and the ID nodes go under links.GetElement().
  NUVXmlCountedList links = NUVXmlCountedList::Make(*this, element, S::LinkedElements, S::Count);
  // The test guards the loop alone. Close still runs when the list cannot be written, so that its
  // result reaches the capture's.
  if (links.IsWritable()) {
    auto annotations = capture.GetAnnotationIterator();
    // A capture refers to its annotations by ID and does not repeat their content. The id handle
    // is needed by AddValueNode but not used afterwards.
    while (annotations.Next()) {
      MOLIDOMElement_var id;
      links.Add(AddValueNode(links.GetElement(), S::ID, annotations.Current().GetID(), id));
    }
  }
  result &= links.Close();
  return result;
}

// The part shared by the annotation kinds, written as an Annotation child. The kinds call it after
// their own attributes and children, which makes Annotation the last child of a dimension,
// tolerance, datum, target, roughness or note.
VORNResult NUVXmlGeneratorPMI::AddAnnotationData(const MOLIDOMElement_var& parent,
                                                 const VORNKvoPMIAnnotationData& annotation) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Annotation, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, S::Name, annotation.GetName());
  result &= AddBoolAttribute(element, S::IsHidden, annotation.IsHidden());
  result &= AddNodeAttribute(element, S::ID, annotation.GetID());

  // Position, leaders and links are written on a best effort; their results stay
  // out of the annotation's.
  AddAnnotationPosition(element, annotation);
  NUVXmlCountedList leaders(*this, element, S::LeaderCount);
  auto leaderIter = annotation.GetLeaderIterator();
  // Skip is called once per leader whatever AddAnnotationLeader returned, so a leader that could
  // not be written is treated like the others and its failure is dropped here.
  while (leaderIter.Next()) {
    AddAnnotationLeader(element, leaderIter.Current());
    leaders.Skip();
  }
  // The result of closing the list does enter the annotation's; what is dropped is the outcome of
  // the single leaders, of the position and of the links.
  result &= leaders.Close();
  AddAnnotationLinks(element, annotation);
  return result;
}

// An annotation without positioning gets IsPositionDefined set to false and no Position element,
// so the zeros below never pass for a real position.
VORNResult NUVXmlGeneratorPMI::AddAnnotationPosition(const MOLIDOMElement_var& element,
                                                     const VORNKvoPMIAnnotationData& annotation) {
  float origin[2] = {0, 0};
  NUVPMIOrientation orientation = kPMIOrientationUndefined;
  float angle = 0, depth = 0;
  const bool positioned = annotation.GetPositioning(origin, orientation, angle, depth);
  VORNResult result = AddBoolAttribute(element, S::IsPositionDefined, positioned);
  if (!positioned) return result;
  MOLIDOMElement_var position;
  // Kept apart from result because result may already hold a failure of IsPositionDefined. Testing
  // result instead would then skip the contents of a Position element that was created without
  // trouble.
  const VORNResult created = AddNode(element, S::Position, position);
  result &= created;
  if (created.IsFailure()) return result;
  result &= AddCoord2D(position, S::Origin, origin);
  result &= AddNodeAttribute(position, S::Orientation, Types::AsString(orientation));
  result &= AddDoubleAttribute(position, S::Angle, angle);
  result &= AddDoubleAttribute(position, S::ZDepth, depth);
  return result;
}

// Writes one Leader element with its points as children. 3D coordinates are preferred point by
// point, so one leader may mix points of three and of two components.
VORNResult NUVXmlGeneratorPMI::AddAnnotationLeader(const MOLIDOMElement_var& parent,
                                                   const VORNKvoPMILeaderData& leader) {
  NUVXmlCountedList points = NUVXmlCountedList::Make(*this, parent, S::Leader, S::Count);
  if (points.HasFailed()) return points.GetResult();
  // The 3D count is a fallback for a leader that reports no points otherwise. With GetPointCount
  // at 0 and Get3DPointCount at 4, four points are written; with GetPointCount at 3 the 3D count
  // is not asked for, and the indices run from 0 to 2. If both are 0, the loop does not run and
  // the element has no points.
  int count = leader.GetPointCount();
  if (count < 1) count = leader.Get3DPointCount();
  points.AddCount(count);
  const MOLIDOMElement_var& element = points.GetElement();
  for (int i = 0; i < count; ++i) {
    // Declared inside the loop so that each point starts from zeros and cannot inherit a component
    // from the one before.
    float point[3] = {0, 0, 0};
    if (leader.Get3DPoint(i, point[0], point[1], point[2])) {
      points.Add(AddCoord3D(element, S::Point, point));
    } else {
      // Only x and y are filled here, and the point is written in its 2D form, so the unused third
      // component does not turn into a z of 0 in the document.
      leader.GetPoint(i, point[0], point[1]);
      points.Add(AddCoord2D(element, S::Point, point));
    }
  }
  return points.Close();
}

// Links an annotation to model elements by persistent IDs. Each ID node here is a container for
// the modeler's ID and the original one, whereas the ID nodes AddCapture writes under the same
// list name hold an annotation's ID as their value.
VORNResult NUVXmlGeneratorPMI::AddAnnotationLinks(const MOLIDOMElement_var& parent,
                                                  const VORNKvoPMIAnnotationData& annotation) {
  NUVXmlCountedList links = NUVXmlCountedList::Make(*this, parent, S::LinkedElements, S::Count);
  if (links.HasFailed()) return links.GetResult();
  const int count = annotation.GetLinkedElementsCount();
  // The count is handed over up front, and the loop makes no Add call, so the outcome of single
  // links does not reach the list.
  links.AddCount(count);
  for (int i = 0; i < count; ++i) {
    MOLIDOMElement_var id;
    // Both ID nodes below need id as their parent. When it cannot be created, the loop moves on to
    // the next link.
    if (AddNode(links.GetElement(), S::ID, id).IsFailure()) continue;
    // The items' results are not reported: a link that cannot be written leaves
    // the annotation intact.
    NUVXmlGeneratorMapping::AddModelerPersistentIDNode(*this, id,
                                                       annotation.GetLinkedElementPID(i));
    NUVXmlGeneratorMapping::AddOriginalPersistentIDNode(*this, id,
                                                        annotation.GetLinkedElementSourceId(i));
  }
  return links.Close();
}

// Also used for callout dimensions, which get the same contents as their owner. viewHasPlane comes
// from the enclosing view and affects nothing but the DimensionLine element.
VORNResult NUVXmlGeneratorPMI::AddDimension(const MOLIDOMElement_var& parent,
                                            const VORNKvoPMIDimensionData& dimension,
                                            bool viewHasPlane) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Dimension, element);
  if (result.IsFailure()) {
    result &= AddAnnotationData(element, dimension);
    return result;
  }

  NUVPMIDimensionMainType mainType = kPMIDimensionUnknown;
  NUVPMIDimensionSubType subType = kPMIDimensionSubUnknown;
  NUVPMICalloutFeatureAnnotationType calloutType = kPMICalloutNone;
  // mainType is needed twice: for the MainType attribute and, in AddDimensionValue, to choose the
  // form of the value. Passing on the same variable keeps the two in agreement.
  dimension.GetType(mainType, subType, calloutType);
  result &= AddNodeAttribute(element, S::MainType, Types::AsString(mainType));
  result &= AddNodeAttribute(element, S::SubType, Types::AsString(subType));
  // Left out for an ordinary dimension, so the presence of the attribute alone marks a callout
  // feature annotation.
  if (calloutType != kPMICalloutNone) {
    result &=
        AddNodeAttribute(element, S::CalloutFeatureAnnotationType, Types::AsString(calloutType));
  }
  result &= AddBoolAttribute(element, S::IsDriving, dimension.IsDriving());
  result &= AddDimensionValue(element, dimension, mainType);
  result &= AddDimensionTexts(element, dimension);
  if (viewHasPlane) result &= AddDimensionLine(element, dimension);
  result &= AddAnnotationData(element, dimension);
  return result;
}

// Writes the Value element in one of two forms, chosen by mainType, and nests the tolerance and
// the fake value in it. A reader tells the forms apart by the Coordinates attribute, which only
// the coordinate form carries.
VORNResult NUVXmlGeneratorPMI::AddDimensionValue(const MOLIDOMElement_var& element,
                                                 const VORNKvoPMIDimensionData& dimension,
                                                 NUVPMIDimensionMainType mainType) {
  MOLIDOMElement_var value;
  VORNResult valueResult = AddNode(element, S::Value, value);
  if (valueResult.IsSuccess()) {
    // A coordinate dimension has three numbers, written as a transform node, and gets neither Unit
    // nor Precision. Any other type, kPMIDimensionUnknown included, takes the single-number form.
    if (mainType == kPMIDimensionCoordinate) {
      double x = 0, y = 0, z = 0;
      dimension.GetCoordValue(x, y, z);
      valueResult &= AddNodeAttribute(value, S::Coordinates, S::True);
      valueResult &= NUVXmlEncodings::AddTransformNode(*this, value, x, y, z);
    } else {
      double number = 0, precision = 0;
      NUVPMIUnit unit = kPMIUnitUnknown;
      dimension.GetValue(number, unit, precision);
      valueResult &= AddDoubleAttribute(value, S::Value, number);
      valueResult &= AddNodeAttribute(value, S::Unit, Types::AsString(unit));
      valueResult &= AddDoubleAttribute(value, S::Precision, precision);
    }
  }
  // The value's children report before the value itself.
  VORNResult result;
  result &= AddDimensionTolerance(value, dimension);
  result &= AddDimensionFakeValue(value, dimension);
  result &= valueResult;
  return result;
}

// Numerical and alphanumerical tolerances are independent: either, both or neither may be present,
// and they share one Tolerance element. With only numerical limits, say 0.1 and -0.05, the element
// gets Upper, Lower and TolerancePrecision and no alphanumerical attributes.
VORNResult NUVXmlGeneratorPMI::AddDimensionTolerance(const MOLIDOMElement_var& value,
                                                     const VORNKvoPMIDimensionData& dimension) {
  double upper = 0, lower = 0;
  const bool numerical = dimension.GetNumericalTolerances(upper, lower);
  // Read unconditionally, but written only next to numerical limits.
  const double tolerancePrecision = dimension.GetTolerancePrecisionValue();
  VORNString alphaUpper, alphaLower;
  const bool alphanumerical = dimension.GetAlphanumericalTolerances(alphaUpper, alphaLower);
  // Having no tolerance is a success, not a failure, and leaves no empty Tolerance element behind.
  if (!numerical && !alphanumerical) return VORN_SUCCESS;
  MOLIDOMElement_var tolerance;
  VORNResult result = AddNode(value, S::Tolerance, tolerance);
  if (result.IsFailure()) return result;
  if (numerical) {
    result &= AddDoubleAttribute(tolerance, S::Upper, upper);
    result &= AddDoubleAttribute(tolerance, S::Lower, lower);
    result &= AddDoubleAttribute(tolerance, S::TolerancePrecision, tolerancePrecision);
  }
  if (alphanumerical) {
    result &= AddNodeAttribute(tolerance, S::AlphaUpper, alphaUpper);
    result &= AddNodeAttribute(tolerance, S::AlphaLower, alphaLower);
  }
  return result;
}

// Built like AddDimensionTolerance: the number and the text are asked for separately, both may be
// written to the same FakeValue element, and without either the method succeeds without creating
// it.
VORNResult NUVXmlGeneratorPMI::AddDimensionFakeValue(const MOLIDOMElement_var& value,
                                                     const VORNKvoPMIDimensionData& dimension) {
  double fakeNumber = 0;
  const bool fakeNumerical = dimension.GetFakeNumericalValue(fakeNumber);
  VORNString fakeText;
  const bool fakeAlphanumerical = dimension.GetFakeAlphanumericalValue(fakeText);
  if (!fakeNumerical && !fakeAlphanumerical) return VORN_SUCCESS;
  MOLIDOMElement_var fake;
  VORNResult result = AddNode(value, S::FakeValue, fake);
  if (result.IsFailure()) return result;
  if (fakeNumerical) result &= AddDoubleAttribute(fake, S::NumValue, fakeNumber);
  if (fakeAlphanumerical) result &= AddNodeAttribute(fake, S::AlphaValue, fakeText);
  return result;
}

// The Texts element is written even for a dimension without texts; HasText then says false and the
// text attributes are absent.
VORNResult NUVXmlGeneratorPMI::AddDimensionTexts(const MOLIDOMElement_var& element,
                                                 const VORNKvoPMIDimensionData& dimension) {
  // GetTexts fills the array by position, and the loop below pairs texts[i] with
  // kDimensionTexts[i]. The array size, the name table and the order GetTexts uses must therefore
  // change together.
  VORNString texts[NUVXmlPMIFields::kDimensionTextCount];
  const bool hasTexts = dimension.GetTexts(texts);
  MOLIDOMElement_var textsElement;
  VORNResult result = AddNode(element, S::Texts, textsElement);
  if (result.IsFailure()) return result;
  result &= AddBoolAttribute(textsElement, S::HasText, hasTexts);
  if (hasTexts) {
    for (int i = 0; i < NUVXmlPMIFields::kDimensionTextCount; ++i) {
      result &= AddNodeAttribute(textsElement, NUVXmlPMIFields::kDimensionTexts[i], texts[i]);
    }
  }
  return result;
}

// Reached only when the view has a plane. Start and end have two components, unlike the 3D
// coordinates of a capture or a datum target.
VORNResult NUVXmlGeneratorPMI::AddDimensionLine(const MOLIDOMElement_var& element,
                                                const VORNKvoPMIDimensionData& dimension) {
  float start[2] = {0, 0}, end[2] = {0, 0};
  NUVPMIArrowSymbol startArrow = kPMIArrowNone, endArrow = kPMIArrowNone;
  bool reversed = false;
  dimension.GetDimensionLine(start, end, startArrow, endArrow, reversed);
  MOLIDOMElement_var line;
  VORNResult result = AddNode(element, S::DimensionLine, line);
  if (result.IsFailure()) return result;
  result &= AddCoord2D(line, S::Start, start);
  result &= AddCoord2D(line, S::End, end);
  result &= AddBoolAttribute(line, S::IsSymbolReversed, reversed);
  result &= AddNodeAttribute(line, S::SymbolStart, Types::AsString(startArrow));
  result &= AddNodeAttribute(line, S::SymbolEnd, Types::AsString(endArrow));
  return result;
}

// Writes a tolerance as its type, its texts, one GDTRow element per row and the shared annotation
// part. A failure in the texts or in one row is recorded in the result but does not keep the
// remaining rows from being written.
VORNResult NUVXmlGeneratorPMI::AddGDT(const MOLIDOMElement_var& parent,
                                      const VORNKvoPMIGDTData& gdt) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::GDT, element);
  if (result.IsFailure()) return result;
  NUVPMIToleranceType type = kPMIToleranceUnknown;
  bool allAround = false;
  gdt.GetToleranceInfo(type, allAround);
  result &= AddNodeAttribute(element, S::TolType, Types::AsString(type));
  result &= AddBoolAttribute(element, S::AllAround, allAround);

  MOLIDOMElement_var texts;
  // Held apart from result so that the test below concerns the Texts element alone and not an
  // earlier failed attribute.
  VORNResult textsResult = AddNode(element, S::Texts, texts);
  if (textsResult.IsSuccess()) {
    const VORNKvoPMIText& note = gdt.GetNote();
    // The slot number doubles as the index into kToleranceTexts, so that table needs kSlotCount
    // names in the order of the Slot values. Slots without a text get no attribute.
    for (int slot = 0; slot < VORNKvoPMIText::kSlotCount; ++slot) {
      VORNString text;
      if (note.Get(static_cast<VORNKvoPMIText::Slot>(slot), text)) {
        textsResult &= AddNodeAttribute(texts, NUVXmlPMIFields::kToleranceTexts[slot], text);
      }
    }
  }
  result &= textsResult;

  auto rows = gdt.GetRows();
  while (rows.Next()) {
    const VORNKvoPMIGDTRow& row = rows.Current();
    MOLIDOMElement_var rowElement;
    // The row has its own result for the test that follows: result may already be a failure from
    // an earlier row, and testing it would skip the contents of every later one.
    const VORNResult created = AddNode(element, S::GDTRow, rowElement);
    result &= created;
    if (created.IsFailure()) continue;
    result &= AddNodeAttribute(rowElement, S::ValType, Types::AsString(row.GetModDiaType()));
    result &= AddDoubleAttribute(rowElement, S::TolValue, row.GetToleranceMagnitude());
    result &= AddDoubleAttribute(rowElement, S::RefineTol, row.GetRefinementTol());
    result &= AddDoubleAttribute(rowElement, S::RateUnit1, row.GetRateUnit1());
    result &= AddDoubleAttribute(rowElement, S::RateUnit2, row.GetRateUnit2());

    // k counts the modifiers of this row only.
    int k = 0;
    auto modifiers = row.GetZoneModifierIterator();
    while (modifiers.Next()) {
      const VORNKvoPMIZoneModifier& modifier = modifiers.Current();
      // Raised before use, so numbering starts at 1. A modifier without a magnitude still takes
      // its number: if only the second of two has one, the row gets types for 1 and 2 and a
      // magnitude for 2, and the pairs stay matched.
      ++k;
      // One buffer serves both names. It is refilled for the magnitude only after the type
      // attribute has been added, so the two calls must not be merged or have their names built
      // beforehand.
      char name[NUVXmlPMIAttributeNames::kBufferSize];
      result &= AddNodeAttribute(
          rowElement, NUVXmlPMIAttributeNames::ZoneModifierName(name, k, S::ZoneModifierType),
          Types::AsString(modifier.GetZoneModifierType()));
      double magnitude = 0;
      if (modifier.GetZoneModifierMagnitude(magnitude)) {
        result &= AddDoubleAttribute(
            rowElement,
            NUVXmlPMIAttributeNames::ZoneModifierName(name, k, S::ZoneModifierMagnitude),
            magnitude);
      }
    }

    // A row without a reference frame is valid and simply gets no GDTRefFrame element.
    if (const VORNKvoPMIGDTRefFrameData* frame = row.GetDRF()) {
      // The frame's result stays out of the tolerance's.
      MOLIDOMElement_var frameElement;
      VORNResult frameResult = AddNode(rowElement, S::GDTRefFrame, frameElement);
      if (frameResult.IsSuccess()) {
        frameResult &= AddNodeAttribute(frameElement, S::Label, frame->GetLabel());
        NUVXmlCountedList references(*this, frameElement, S::DatumRefCount);
        auto referenceIter = frame->GetDatumRefIterator();
        while (referenceIter.Next()) {
          references.Add(AddDatumReference(frameElement, referenceIter.Current()));
        }
        frameResult &= references.Close();
      }
    }
  }

  result &= AddAnnotationData(element, gdt);
  return result;
}

// Writes one reference of a frame with its datums. A datum becomes an element whose value is the
// name, with the modifier and the ID as attributes.
VORNResult NUVXmlGeneratorPMI::AddDatumReference(const MOLIDOMElement_var& parent,
                                                 const VORNKvoPMIDatumRefData& reference) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::DatumReference, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, S::Label, reference.GetLabel());
  NUVXmlCountedList datums(*this, element, S::DatumCount);
  auto entries = reference.GetModifiedDatums();
  while (entries.Next()) {
    const VORNKvoPMIModifiedDatum& entry = entries.Current();
    // Only the first modifier of an entry is written, because a Datum element has a single
    // Modifier attribute; an entry without modifiers gets kPMIModifierNone as text.
    NUVPMIToleranceModifier modifier = kPMIModifierNone;
    auto modifiers = entry.GetZoneModifierIterator();
    if (modifiers.Next()) modifier = modifiers.Current().GetZoneModifierType();
    // An entry may have no datum behind it. It is still written, with the value Unknown and an
    // empty ID, so the entry keeps its place in the sequence.
    VORNString name(L"Unknown");
    VORNString id;
    if (const VORNKvoPMIDatumData* datum = entry.GetDatum()) {
      name = datum->GetName();
      id = datum->GetID();
    }
    MOLIDOMElement_var datumElement;
    // A separate result per entry collects the node and its attributes, so that the list receives
    // one outcome for each datum.
    VORNResult item = AddValueNode(element, S::Datum, name, datumElement);
    if (item.IsSuccess()) {
      item &= AddNodeAttribute(datumElement, S::Modifier, Types::AsString(modifier));
      item &= AddNodeAttribute(datumElement, S::ID, id);
    }
    datums.Add(item);
  }
  result &= datums.Close();
  return result;
}

// The datum's targets are nested in its own element through the same AddDatumTarget that the view
// uses for the targets it lists itself.
VORNResult NUVXmlGeneratorPMI::AddDatum(const MOLIDOMElement_var& parent,
                                        const VORNKvoPMIDatumData& datum) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Datum, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, S::Label, datum.GetLabel());
  NUVXmlCountedList targets(*this, element, S::TargetCount);
  auto targetIter = datum.GetDatumTargetIterator();
  while (targetIter.Next()) targets.Add(AddDatumTarget(element, targetIter.Current()));
  result &= targets.Close();
  result &= AddAnnotationData(element, datum);
  return result;
}

// Called with either a view or a datum as the parent; the content is the same in both places.
VORNResult NUVXmlGeneratorPMI::AddDatumTarget(const MOLIDOMElement_var& parent,
                                              const VORNKvoPMIDatumTargetData& target) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::DatumTarget, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, S::Label, target.GetLabel());
  NUVPMIDatumTargetType type = kPMIDatumTargetUnknown;
  bool hasDiameter = false;
  VORNString upperText, lowerText;
  float position1[3] = {0, 0, 0}, position2[3] = {0, 0, 0};
  // Fills the locals in one call with no result to test. Both positions are written whatever the
  // type, so a position that GetInfo leaves alone appears as zeros.
  target.GetInfo(type, hasDiameter, upperText, lowerText, position1, position2);
  result &= AddNodeAttribute(element, S::Type, Types::AsString(type));
  result &= AddBoolAttribute(element, S::HasDiameter, hasDiameter);
  result &= AddNodeAttribute(element, S::UpperText, upperText);
  result &= AddNodeAttribute(element, S::LowerText, lowerText);
  result &= AddCoord3D(element, S::Position1, position1);
  result &= AddCoord3D(element, S::Position2, position2);
  result &= AddAnnotationData(element, target);
  return result;
}

// The roughness fields are written by position: Field elements carry no name or index, so their
// order in the document is what identifies them.
VORNResult NUVXmlGeneratorPMI::AddRoughness(const MOLIDOMElement_var& parent,
                                            const VORNKvoPMIRoughnessData& roughness) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Roughness, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, S::ObtentionType,
                             Types::AsString(roughness.GetRoughnessObtention()));
  result &= AddNodeAttribute(element, S::Applicability,
                             Types::AsString(roughness.GetRoughnessApplicability()));
  NUVXmlCountedList fields(*this, element, S::FieldsCount);
  const int count = roughness.GetRoughnessFieldCount();
  // Nothing in the loop leaves early, so the number given here equals the number of Add calls
  // below.
  fields.AddCount(count);
  for (int i = 0; i < count; ++i) {
    MOLIDOMElement_var field;
    fields.Add(AddValueNode(element, S::Field, roughness.GetRoughnessFieldAt(i), field));
  }
  result &= fields.Close();
  result &= AddAnnotationData(element, roughness);
  return result;
}

// Writes the two flags of the note, then one Text element per text item, then the shared
// annotation part.
VORNResult NUVXmlGeneratorPMI::AddNote(const MOLIDOMElement_var& parent,
                                       const VORNKvoPMINoteData& note) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Note, element);
  if (result.IsFailure()) return result;
  result &= AddBoolAttribute(element, S::IsFlagNote, note.IsFlagNote());
  result &= AddBoolAttribute(element, S::IsNOA, note.IsNOA());
  // Every item counts, also one whose element could not be written.
  NUVXmlCountedList texts(*this, element, S::TextCount);
  auto items = note.GetTextIterator();
  while (items.Next()) {
    const VORNKvoPMITextItemData& item = items.Current();
    MOLIDOMElement_var text;
    VORNResult itemResult = AddNode(element, S::Text, text);
    if (itemResult.IsSuccess()) {
      // The lambda is generic because the fields differ in type: the compiler picks the
      // AddTextField overload for each. Since itemResult is captured by reference, a failed field
      // is remembered while the fields after it are still written.
      NUVXmlPMIFields::ForEachTextField(item, [&](const char* name, const auto& field) {
        itemResult &= AddTextField(text, name, field);
      });
    }
    texts.Add(itemResult);
  }
  result &= texts.Close();
  result &= AddAnnotationData(element, note);
  return result;
}

// The AddTextField overloads choose the written form by the field's C++ type. A new field type
// needs an overload of its own: an int would be ambiguous between bool and double, and a plain
// character pointer would silently convert to bool.
VORNResult NUVXmlGeneratorPMI::AddTextField(const MOLIDOMElement_var& text, const char* name,
                                            const VORNString& value) const {
  return AddNodeAttribute(text, name, value);
}

// Fonts are written as text through AsString, like the other enumerations of this generator.
VORNResult NUVXmlGeneratorPMI::AddTextField(const MOLIDOMElement_var& text, const char* name,
                                            NUVPMIFont value) const {
  return AddNodeAttribute(text, name, Types::AsString(value));
}

VORNResult NUVXmlGeneratorPMI::AddTextField(const MOLIDOMElement_var& text, const char* name,
                                            bool value) const {
  return AddBoolAttribute(text, name, value);
}

VORNResult NUVXmlGeneratorPMI::AddTextField(const MOLIDOMElement_var& text, const char* name,
                                            double value) const {
  return AddDoubleAttribute(text, name, value);
}

// Reads components as an array, so the caller has to pass a full set of coordinates.
// AddAnnotationLeader hands in its three-component buffer here, with only the first two filled.
VORNResult NUVXmlGeneratorPMI::AddCoord2D(const MOLIDOMElement_var& parent, const char* name,
                                          const float* components) const {
  return NUVXmlEncodings::AddCoord2D(*this, parent, name, components);
}

VORNResult NUVXmlGeneratorPMI::AddCoord3D(const MOLIDOMElement_var& parent, const char* name,
                                          const float* components) const {
  return NUVXmlEncodings::AddCoord3D(*this, parent, name, components);
}

// The three wrappers pass this generator on to NUVXmlEncodings, so the callers above need to name
// only the parent, the element and the numbers.
VORNResult NUVXmlGeneratorPMI::AddPlane(const MOLIDOMElement_var& parent, const char* name,
                                        const float* origin, const float* u, const float* v) const {
  return NUVXmlEncodings::AddPlane(*this, parent, name, origin, u, v);
}
