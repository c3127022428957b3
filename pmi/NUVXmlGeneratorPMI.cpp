#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/identifiers/NUVXmlGeneratorMapping.h>
#include <kvoxml/platform/assembly/VORNKvoInputPSReference.h>
#include <kvoxml/platform/pmi/VORNKvoPMITypesUtil.h>
#include <kvoxml/pmi/NUVXmlGeneratorPMI.h>
#include <kvoxml/pmi/NUVXmlPMIAttributeNames.h>
#include <kvoxml/pmi/VORNKvoPMIStrings.h>

using S = VORNKvoPMIStrings;
using Types = VORNKvoPMITypesUtil;

NUVXmlGeneratorPMI::NUVXmlGeneratorPMI(VORNKvoPMIDataImpl* pmi) : pmi_(pmi) {}
NUVXmlGeneratorPMI::NUVXmlGeneratorPMI(const NUVXmlGeneratorPMI& other) = default;
NUVXmlGeneratorPMI& NUVXmlGeneratorPMI::operator=(const NUVXmlGeneratorPMI& other) = default;
NUVXmlGeneratorPMI::~NUVXmlGeneratorPMI() = default;

MOLUnicodeString NUVXmlGeneratorPMI::GetMainNodeName() const { return "PMIData"; }

VORNResult NUVXmlGeneratorPMI::Generate(MOLIDOMElement_var& mainElement) {
  NUVXmlLocaleBracket bracket;
  VORNResult result;
  const VORNKvoPMIDataImpl* pmi = pmi_.GetImpl();
  if (!pmi) return result;
  int count = 0;
  auto sets = pmi->GetSetIterator();
  while (sets.Next()) {
    result |= AddAnnotationSet(mainElement, sets.Current());
    ++count;
  }
  result &= AddIntAttribute(mainElement, S::AnnotationSetCount, count);
  return result;
}

VORNResult NUVXmlGeneratorPMI::AddAnnotationSet(const MOLIDOMElement_var& parent,
                                                const VORNKvoPMIAnnotationSetData& set) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::AnnotationSet, element);
  if (result.IsFailure()) return result;
  VORNKvoInputPSReference reference;
  if (set.GetAsmReference(reference)) {
    result &= AddNodeAttribute(element, S::Reference, reference.GetReferenceName());
  }
  result &= AddNodeAttribute(element, S::Standard, set.GetStandard());
  result &= AddBoolAttribute(element, S::IsHidden, set.IsHidden());

  int views = 0;
  auto viewIter = set.GetViewIterator();
  while (viewIter.Next()) {
    result |= AddAnnotationView(element, viewIter.Current());
    ++views;
  }
  result &= AddIntAttribute(element, S::AnnotationViewCount, views);

  int captures = 0;
  auto captureIter = set.GetCaptureIterator();
  while (captureIter.Next()) {
    result |= AddCapture(element, captureIter.Current());
    ++captures;
  }
  result &= AddIntAttribute(element, S::CaptureCount, captures);
  return result;
}

VORNResult NUVXmlGeneratorPMI::AddAnnotationView(const MOLIDOMElement_var& parent,
                                                 const VORNKvoPMIAnnotationViewData& view) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::AnnotationView, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, S::Name, view.GetName());
  result &= AddBoolAttribute(element, S::IsHidden, view.IsHidden());
  result &= AddNodeAttribute(element, S::ID, view.GetID());

  float origin[3] = {0, 0, 0}, u[3] = {0, 0, 0}, v[3] = {0, 0, 0};
  const bool hasPlane = view.GetAxis(origin, u, v);
  result &= AddBoolAttribute(element, S::IsPlaneDefined, hasPlane);
  if (hasPlane) result &= AddPlane(element, S::ViewPlane, origin, u, v);

  int count = 0;
  auto notes = view.GetNoteIterator();
  while (notes.Next()) {
    result |= AddNote(element, notes.Current());
    ++count;
  }
  auto roughness = view.GetRoughnessIterator();
  while (roughness.Next()) {
    result |= AddRoughness(element, roughness.Current());
    ++count;
  }
  auto datums = view.GetDatumIterator();
  while (datums.Next()) {
    result |= AddDatum(element, datums.Current());
    ++count;
  }
  auto targets = view.GetDatumTargetIterator();
  while (targets.Next()) {
    result |= AddDatumTarget(element, targets.Current());
    ++count;
  }
  auto gdts = view.GetGDTIterator();
  while (gdts.Next()) {
    result |= AddGDT(element, gdts.Current());
    ++count;
  }
  auto dimensions = view.GetDimensionIterator();
  while (dimensions.Next()) {
    const VORNKvoPMIDimensionData& dimension = dimensions.Current();
    result |= AddDimension(element, dimension, hasPlane);
    ++count;
    auto callouts = dimension.GetDimensionIterator();
    while (callouts.Next()) {
      result |= AddDimension(element, callouts.Current(), hasPlane);
      ++count;
    }
  }
  result &= AddIntAttribute(element, S::AnnotationCount, count);
  return result;
}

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
  float origin[3] = {0, 0, 0}, target[3] = {0, 0, 0}, direction[3] = {0, 0, 0}, up[3] = {0, 0, 0};
  float viewAngle = 0, zoom = 0;
  capture.GetCamera(cameraName, cameraType, origin, target, direction, up, viewAngle, zoom);
  float clipOrigin[3] = {0, 0, 0}, clipNormal[3] = {0, 0, 0};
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

  MOLIDOMElement_var links;
  VORNResult linksResult = AddNode(element, S::LinkedElements, links);
  if (linksResult.IsSuccess()) {
    int count = 0;
    auto annotations = capture.GetAnnotationIterator();
    while (annotations.Next()) {
      MOLIDOMElement_var id;
      linksResult &= AddValueNode(links, S::ID, annotations.Current().GetID(), id);
      ++count;
    }
    linksResult &= AddIntAttribute(links, S::Count, count);
  }
  result &= linksResult;
  return result;
}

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
  int leaders = 0;
  auto leaderIter = annotation.GetLeaderIterator();
  while (leaderIter.Next()) {
    AddAnnotationLeader(element, leaderIter.Current());
    ++leaders;
  }
  result &= AddIntAttribute(element, S::LeaderCount, leaders);
  AddAnnotationLinks(element, annotation);
  return result;
}

VORNResult NUVXmlGeneratorPMI::AddAnnotationPosition(const MOLIDOMElement_var& element,
                                                     const VORNKvoPMIAnnotationData& annotation) {
  float origin[2] = {0, 0};
  NUVPMIOrientation orientation = kPMIOrientationUndefined;
  float angle = 0, depth = 0;
  const bool positioned = annotation.GetPositioning(origin, orientation, angle, depth);
  VORNResult result = AddBoolAttribute(element, S::IsPositionDefined, positioned);
  if (!positioned) return result;
  MOLIDOMElement_var position;
  const VORNResult created = AddNode(element, S::Position, position);
  result &= created;
  if (created.IsFailure()) return result;
  result &= AddCoord2D(position, S::Origin, origin);
  result &= AddNodeAttribute(position, S::Orientation, Types::AsString(orientation));
  result &= AddDoubleAttribute(position, S::Angle, angle);
  result &= AddDoubleAttribute(position, S::ZDepth, depth);
  return result;
}

VORNResult NUVXmlGeneratorPMI::AddAnnotationLeader(const MOLIDOMElement_var& parent,
                                                   const VORNKvoPMILeaderData& leader) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Leader, element);
  if (result.IsFailure()) return result;
  int count = leader.GetPointCount();
  if (count < 1) count = leader.Get3DPointCount();
  result &= AddIntAttribute(element, S::Count, count);
  for (int i = 0; i < count; ++i) {
    float point[3] = {0, 0, 0};
    if (leader.Get3DPoint(i, point[0], point[1], point[2])) {
      result &= AddCoord3D(element, S::Point, point);
    } else {
      leader.GetPoint(i, point[0], point[1]);
      result &= AddCoord2D(element, S::Point, point);
    }
  }
  return result;
}

VORNResult NUVXmlGeneratorPMI::AddAnnotationLinks(const MOLIDOMElement_var& parent,
                                                  const VORNKvoPMIAnnotationData& annotation) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::LinkedElements, element);
  if (result.IsFailure()) return result;
  const int count = annotation.GetLinkedElementsCount();
  result &= AddIntAttribute(element, S::Count, count);
  for (int i = 0; i < count; ++i) {
    MOLIDOMElement_var id;
    if (AddNode(element, S::ID, id).IsFailure()) continue;
    // The items' results are not reported: a link that cannot be written leaves
    // the annotation intact.
    NUVXmlGeneratorMapping::AddModelerPersistentIDNode(*this, id,
                                                       annotation.GetLinkedElementPID(i));
    NUVXmlGeneratorMapping::AddOriginalPersistentIDNode(*this, id,
                                                        annotation.GetLinkedElementSourceId(i));
  }
  return result;
}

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
  dimension.GetType(mainType, subType, calloutType);
  result &= AddNodeAttribute(element, S::MainType, Types::AsString(mainType));
  result &= AddNodeAttribute(element, S::SubType, Types::AsString(subType));
  if (calloutType != kPMICalloutNone) {
    result &=
        AddNodeAttribute(element, S::CalloutFeatureAnnotationType, Types::AsString(calloutType));
  }
  result &= AddBoolAttribute(element, S::IsDriving, dimension.IsDriving());

  MOLIDOMElement_var value;
  VORNResult valueResult = AddNode(element, S::Value, value);
  if (valueResult.IsSuccess()) {
    if (mainType == kPMIDimensionCoordinate) {
      double x = 0, y = 0, z = 0;
      dimension.GetCoordValue(x, y, z);
      valueResult &= AddNodeAttribute(value, S::Coordinates, S::True);
      valueResult &= AddDoubleAttribute(value, S::X, x);
      valueResult &= AddDoubleAttribute(value, S::Y, y);
      valueResult &= AddDoubleAttribute(value, S::Z, z);
    } else {
      double number = 0, precision = 0;
      NUVPMIUnit unit = kPMIUnitUnknown;
      dimension.GetValue(number, unit, precision);
      valueResult &= AddDoubleAttribute(value, S::Value, number);
      valueResult &= AddNodeAttribute(value, S::Unit, Types::AsString(unit));
      valueResult &= AddDoubleAttribute(value, S::Precision, precision);
    }
  }

  double upper = 0, lower = 0;
  const bool numerical = dimension.GetNumericalTolerances(upper, lower);
  const double tolerancePrecision = dimension.GetTolerancePrecisionValue();
  VORNString alphaUpper, alphaLower;
  const bool alphanumerical = dimension.GetAlphanumericalTolerances(alphaUpper, alphaLower);
  if (numerical || alphanumerical) {
    MOLIDOMElement_var tolerance;
    VORNResult toleranceResult = AddNode(value, S::Tolerance, tolerance);
    if (toleranceResult.IsSuccess()) {
      if (numerical) {
        toleranceResult &= AddDoubleAttribute(tolerance, S::Upper, upper);
        toleranceResult &= AddDoubleAttribute(tolerance, S::Lower, lower);
        toleranceResult &= AddDoubleAttribute(tolerance, S::TolerancePrecision, tolerancePrecision);
      }
      if (alphanumerical) {
        toleranceResult &= AddNodeAttribute(tolerance, S::AlphaUpper, alphaUpper);
        toleranceResult &= AddNodeAttribute(tolerance, S::AlphaLower, alphaLower);
      }
    }
    result &= toleranceResult;
  }

  double fakeNumber = 0;
  const bool fakeNumerical = dimension.GetFakeNumericalValue(fakeNumber);
  VORNString fakeText;
  const bool fakeAlphanumerical = dimension.GetFakeAlphanumericalValue(fakeText);
  if (fakeNumerical || fakeAlphanumerical) {
    MOLIDOMElement_var fake;
    VORNResult fakeResult = AddNode(value, S::FakeValue, fake);
    if (fakeResult.IsSuccess()) {
      if (fakeNumerical) fakeResult &= AddDoubleAttribute(fake, S::NumValue, fakeNumber);
      if (fakeAlphanumerical) fakeResult &= AddNodeAttribute(fake, S::AlphaValue, fakeText);
    }
    result &= fakeResult;
  }
  result &= valueResult;

  VORNString texts[8];
  const bool hasTexts = dimension.GetTexts(texts);
  MOLIDOMElement_var textsElement;
  VORNResult textsResult = AddNode(element, S::Texts, textsElement);
  if (textsResult.IsSuccess()) {
    textsResult &= AddBoolAttribute(textsElement, S::HasText, hasTexts);
    if (hasTexts) {
      static const char* const kNames[8] = {S::Prefix, S::Suffix, S::Before,         S::After,
                                            S::Upper,  S::Lower,  S::HoleCalloutDim, S::Below};
      for (int i = 0; i < 8; ++i)
        textsResult &= AddNodeAttribute(textsElement, kNames[i], texts[i]);
    }
  }
  result &= textsResult;

  if (viewHasPlane) {
    float start[2] = {0, 0}, end[2] = {0, 0};
    NUVPMIArrowSymbol startArrow = kPMIArrowNone, endArrow = kPMIArrowNone;
    bool reversed = false;
    dimension.GetDimensionLine(start, end, startArrow, endArrow, reversed);
    MOLIDOMElement_var line;
    VORNResult lineResult = AddNode(element, S::DimensionLine, line);
    if (lineResult.IsSuccess()) {
      lineResult &= AddCoord2D(line, S::Start, start);
      lineResult &= AddCoord2D(line, S::End, end);
      lineResult &= AddBoolAttribute(line, S::IsSymbolReversed, reversed);
      lineResult &= AddNodeAttribute(line, S::SymbolStart, Types::AsString(startArrow));
      lineResult &= AddNodeAttribute(line, S::SymbolEnd, Types::AsString(endArrow));
    }
    result &= lineResult;
  }

  result &= AddAnnotationData(element, dimension);
  return result;
}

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
  VORNResult textsResult = AddNode(element, S::Texts, texts);
  if (textsResult.IsSuccess()) {
    static const char* const kNames[VORNKvoPMIText::kSlotCount] = {
        S::Prefix, S::Suffix, S::Before, S::After, S::Upper, S::Lower, S::Below};
    const VORNKvoPMIText& note = gdt.GetNote();
    for (int slot = 0; slot < VORNKvoPMIText::kSlotCount; ++slot) {
      VORNString text;
      if (note.Get(static_cast<VORNKvoPMIText::Slot>(slot), text)) {
        textsResult &= AddNodeAttribute(texts, kNames[slot], text);
      }
    }
  }
  result &= textsResult;

  auto rows = gdt.GetRows();
  while (rows.Next()) {
    const VORNKvoPMIGDTRow& row = rows.Current();
    MOLIDOMElement_var rowElement;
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
      ++k;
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

    if (const VORNKvoPMIGDTRefFrameData* frame = row.GetDRF()) {
      // The frame's result stays out of the tolerance's.
      MOLIDOMElement_var frameElement;
      VORNResult frameResult = AddNode(rowElement, S::GDTRefFrame, frameElement);
      if (frameResult.IsSuccess()) {
        frameResult &= AddNodeAttribute(frameElement, S::Label, frame->GetLabel());
        int count = 0;
        auto references = frame->GetDatumRefIterator();
        while (references.Next()) {
          frameResult &= AddDatumReference(frameElement, references.Current());
          ++count;
        }
        frameResult &= AddIntAttribute(frameElement, S::DatumRefCount, count);
      }
    }
  }

  result &= AddAnnotationData(element, gdt);
  return result;
}

VORNResult NUVXmlGeneratorPMI::AddDatumReference(const MOLIDOMElement_var& parent,
                                                 const VORNKvoPMIDatumRefData& reference) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::DatumReference, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, S::Label, reference.GetLabel());
  int count = 0;
  auto entries = reference.GetModifiedDatums();
  while (entries.Next()) {
    const VORNKvoPMIModifiedDatum& entry = entries.Current();
    NUVPMIToleranceModifier modifier = kPMIModifierNone;
    auto modifiers = entry.GetZoneModifierIterator();
    if (modifiers.Next()) modifier = modifiers.Current().GetZoneModifierType();
    VORNString name(L"Unknown");
    VORNString id;
    if (const VORNKvoPMIDatumData* datum = entry.GetDatum()) {
      name = datum->GetName();
      id = datum->GetID();
    }
    MOLIDOMElement_var datumElement;
    const VORNResult created = AddValueNode(element, S::Datum, name, datumElement);
    result &= created;
    if (created.IsSuccess()) {
      result &= AddNodeAttribute(datumElement, S::Modifier, Types::AsString(modifier));
      result &= AddNodeAttribute(datumElement, S::ID, id);
    }
    ++count;
  }
  result &= AddIntAttribute(element, S::DatumCount, count);
  return result;
}

VORNResult NUVXmlGeneratorPMI::AddDatum(const MOLIDOMElement_var& parent,
                                        const VORNKvoPMIDatumData& datum) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Datum, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, S::Label, datum.GetLabel());
  int count = 0;
  auto targets = datum.GetDatumTargetIterator();
  while (targets.Next()) {
    result &= AddDatumTarget(element, targets.Current());
    ++count;
  }
  result &= AddIntAttribute(element, S::TargetCount, count);
  result &= AddAnnotationData(element, datum);
  return result;
}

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

VORNResult NUVXmlGeneratorPMI::AddRoughness(const MOLIDOMElement_var& parent,
                                            const VORNKvoPMIRoughnessData& roughness) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Roughness, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, S::ObtentionType,
                             Types::AsString(roughness.GetRoughnessObtention()));
  result &= AddNodeAttribute(element, S::Applicability,
                             Types::AsString(roughness.GetRoughnessApplicability()));
  const int count = roughness.GetRoughnessFieldCount();
  result &= AddIntAttribute(element, S::FieldsCount, count);
  for (int i = 0; i < count; ++i) {
    MOLIDOMElement_var field;
    result &= AddValueNode(element, S::Field, roughness.GetRoughnessFieldAt(i), field);
  }
  result &= AddAnnotationData(element, roughness);
  return result;
}

VORNResult NUVXmlGeneratorPMI::AddNote(const MOLIDOMElement_var& parent,
                                       const VORNKvoPMINoteData& note) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Note, element);
  if (result.IsFailure()) return result;
  result &= AddBoolAttribute(element, S::IsFlagNote, note.IsFlagNote());
  result &= AddBoolAttribute(element, S::IsNOA, note.IsNOA());
  int count = 0;
  auto items = note.GetTextIterator();
  while (items.Next()) {
    const VORNKvoPMITextItemData& item = items.Current();
    // Every item counts, also one whose element could not be written.
    ++count;
    MOLIDOMElement_var text;
    VORNResult itemResult = AddNode(element, S::Text, text);
    if (itemResult.IsSuccess()) {
      itemResult &= AddNodeAttribute(text, S::Label, item.label);
      itemResult &= AddNodeAttribute(text, S::FontName, item.fontName);
      itemResult &= AddNodeAttribute(text, S::FontType, Types::AsString(item.fontType));
      itemResult &= AddBoolAttribute(text, S::FixedPitch, item.fixedPitch);
      itemResult &= AddDoubleAttribute(text, S::Height, item.height);
      itemResult &= AddBoolAttribute(text, S::Bold, item.bold);
      itemResult &= AddBoolAttribute(text, S::Italic, item.italic);
      itemResult &= AddBoolAttribute(text, S::Underline, item.underline);
      itemResult &= AddBoolAttribute(text, S::StrikeThrough, item.strikeThrough);
      itemResult &= AddBoolAttribute(text, S::Overline, item.overline);
      itemResult &= AddDoubleAttribute(text, S::Ratio, item.ratio);
      itemResult &= AddDoubleAttribute(text, S::Slant, item.slant);
      itemResult &= AddDoubleAttribute(text, S::ColorRed, item.red);
      itemResult &= AddDoubleAttribute(text, S::ColorGreen, item.green);
      itemResult &= AddDoubleAttribute(text, S::ColorBlue, item.blue);
      itemResult &= AddDoubleAttribute(text, S::ColorAlpha, item.alpha);
    }
    result &= itemResult;
  }
  result &= AddIntAttribute(element, S::TextCount, count);
  result &= AddAnnotationData(element, note);
  return result;
}

VORNResult NUVXmlGeneratorPMI::AddCoord2D(const MOLIDOMElement_var& parent, const char* name,
                                          const float* components) const {
  return NUVXmlEncodings::AddCoord2D(*this, parent, name, components);
}

VORNResult NUVXmlGeneratorPMI::AddCoord3D(const MOLIDOMElement_var& parent, const char* name,
                                          const float* components) const {
  return NUVXmlEncodings::AddCoord3D(*this, parent, name, components);
}

VORNResult NUVXmlGeneratorPMI::AddPlane(const MOLIDOMElement_var& parent, const char* name,
                                        const float* origin, const float* u, const float* v) const {
  return NUVXmlEncodings::AddPlane(*this, parent, name, origin, u, v);
}
