/*
 * Reads a "PMIData" element back into the PMI container, from sets down through views and their
 * annotations, then captures. Missing attributes mostly leave presets in place: the object is
 * still filled and the lack goes into the result or a report. Annotations enter annotationsById_
 * by identifier as they are read, and datum references and captures look them up there, so datums
 * must be read before tolerances and views before captures. Large groups of notes, roughnesses,
 * datums and datum targets may be read on several threads, each run with its own reader whose
 * index is merged afterwards.
 */
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include <kvoxml/frame/NUVXmlCountedListReader.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/identifiers/NUVXmlRestoratorMapping.h>
#include <kvoxml/platform/base/Gk_ROString.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/pmi/VORNKvoPMIAttributes.h>
#include <kvoxml/platform/pmi/VORNKvoPMIOwners.h>
#include <kvoxml/platform/pmi/VORNKvoPMITypesUtil.h>
#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlJobs.h>
#include <kvoxml/pmi/NUVXmlPMIAttributeNames.h>
#include <kvoxml/pmi/NUVXmlPMIFields.h>
#include <kvoxml/pmi/NUVXmlRestoratorPMI.h>
#include <kvoxml/pmi/VORNKvoPMIStrings.h>

using S = VORNKvoPMIStrings;
using Types = VORNKvoPMITypesUtil;
using Holds = NUVXmlRestoratorA::Holds;

namespace {

// The annotation kinds of a view, in the order it reads them.
enum ViewKind { kNote, kRoughness, kDatum, kDatumTarget, kGDT, kDimension, kKinds };

// Zone modifiers of one row are looked up by name, one lookup per k; real rows hold
// a handful. The bound keeps a row with a huge number of attributes from costing
// time quadratic in its size.
constexpr int kMaxZoneModifiersPerRow = 64;

// An enumeration attribute: false when absent; an unknown text leaves value as preset.
template <typename T>
bool GetEnum(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element, const char* name,
             T& value) {
  // The return value tells presence alone. In the callers' completeness tests an attribute with an
  // unknown text therefore counts as given, and the element is not reported as incomplete because
  // of it.
  Gk_ROString text;
  if (!r.GetNodeAttribute(element, name, text)) return false;
  Types::FromString(text, value);
  return true;
}

// One attribute of a note's "Text" into its field; a missing attribute leaves the
// field as preset.
template <typename T>
void GetTextField(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& text, const char* name,
                  T& field) {
  r.GetNodeAttribute(text, name, field);
}
// Overload resolution prefers this non-template for a font field, which has to go from text
// through Types; the other field types take the template above.
void GetTextField(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& text, const char* name,
                  NUVPMIFont& field) {
  GetEnum(r, text, name, field);
}

// The same from a text found beforehand (a null view: the attribute is missing).
template <typename T>
void ReadTextField(std::string_view text, T& field) {
  // The test is on the pointer, not on the length, so that a missing attribute is told apart from
  // one present with an empty text.
  if (text.data()) NUVNumberText::Parse(text, field);
}
void ReadTextField(std::string_view text, VORNString& field) {
  // An empty view that is not null still replaces the preset, so an attribute given as empty ends
  // as an empty string.
  if (text.data()) field = VORNString::FromUtf8(text);
}
void ReadTextField(std::string_view text, NUVPMIFont& field) {
  if (text.data()) Types::FromString(Gk_ROString(std::string(text)), field);
}

// A note's "Text" has many attributes, every one of them asked for: one pass over
// them instead of a search for each. A field table longer than the pass holds is
// read field by field.
void ReadTextItem(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& text,
                  VORNKvoPMITextItemData& item) {
  // The shared list visits 16 fields at present, half of this bound. The arrays below live on the
  // stack, so a longer list must not be written into them; it takes the slower path instead.
  constexpr int kMaxFields = 32;
  const char* names[kMaxFields];
  int count = 0;
  NUVXmlPMIFields::ForEachTextField(item, [&](const char* name, auto&) {
    // The count goes on past the bound while the writes stop there. That is how the test below
    // learns that the list did not fit.
    if (count < kMaxFields) names[count] = name;
    ++count;
  });
  if (count > kMaxFields) {
    NUVXmlPMIFields::ForEachTextField(
        item, [&](const char* name, auto& field) { GetTextField(r, text, name, field); });
    return;
  }
  std::string_view texts[kMaxFields];
  r.GetNodeAttributeTexts(text, names, count, texts);
  int at = 0;
  // Names and fields are paired by position alone: this walk must visit the fields in the order of
  // the first one. For example texts[0] goes to the label, texts[2] to the font type and texts[4]
  // to the height.
  NUVXmlPMIFields::ForEachTextField(
      item, [&](const char*, auto& field) { ReadTextField(texts[at++], field); });
}

// Views, captures and annotations all get their common attributes here. Every caller passes its
// locals whether or not the document had the attributes, so a missing one is set to the caller's
// preset and does not keep what the object held.
void SetAttributes(VORNKvoPMIObjectData& object, const VORNString& name, bool hidden,
                   const VORNString& id) {
  VORNKvoPMIAttributes attributes(object);
  attributes.SetName(name, VORNString());
  attributes.SetHiddenFlag(hidden);
  attributes.SetID(id);
}

}  // namespace

// The public form takes a reference, so a mapping is always there. The pointer form it delegates
// to also accepts null, in which case identifier pairs met in links are not recorded;
// RestoreIndependent uses it for its runs.
NUVXmlRestoratorPMI::NUVXmlRestoratorPMI(VORNKvoPMIDataImpl& pmi, VORNKvoMappingDataImpl& mapping)
    : NUVXmlRestoratorPMI(pmi, &mapping) {}

NUVXmlRestoratorPMI::NUVXmlRestoratorPMI(VORNKvoPMIDataImpl& pmi, VORNKvoMappingDataImpl* mapping)
    : pmi_(&pmi), mapping_(mapping) {
  annotationsById_.reserve(12);
}

// A copy works on the same container as the original. Its identifier index holds plain pointers to
// the same annotations, and what either reader registers later is unknown to the other.
NUVXmlRestoratorPMI::NUVXmlRestoratorPMI(const NUVXmlRestoratorPMI& other) = default;
NUVXmlRestoratorPMI::~NUVXmlRestoratorPMI() = default;

MOLUnicodeString NUVXmlRestoratorPMI::GetMainNodeName() const { return "PMIData"; }

VORNResult NUVXmlRestoratorPMI::Restore(const MOLIDOMElement_var& mainElement) {
  // It stays in force until Restore returns. The jobs of RestoreIndependent open one of their own,
  // as they may run on other threads.
  NUVXmlLocaleBracket bracket;
  VORNResult result;
  NUVXmlCountedListReader sets(*this, mainElement, S::AnnotationSetCount, S::AnnotationSet);
  // The presize only prepares the container. The sets themselves come from the loop, whose index
  // counts the elements that Next yields.
  pmi_->SetAnnotationSetCount(sets.GetPresize());
  // This has to come before the first set is read, because the annotation links further down add
  // pairs to the mapping.
  if (mapping_) mapping_->InitializeMappingData(5000);
  int index = 0;
  while (sets.Next()) {
    // A failing set does not end the loop: its result is combined and the next set is read all the
    // same.
    result |= RestoreAnnotationSet(sets.Current(), pmi_->GetOrCreateAnnotationSet(index++));
  }
  return result;
}

VORNResult NUVXmlRestoratorPMI::RestoreAnnotationSet(const MOLIDOMElement_var& element,
                                                     VORNKvoPMIAnnotationSetData& set) {
  VORNResult result;
  VORNString standard;
  // The set's attributes are optional here: each setter runs only when its attribute is present,
  // so otherwise the set keeps its own value and nothing is reported.
  if (GetNodeAttribute(element, S::Standard, standard)) set.SetStandard(standard);
  bool hidden = false;
  if (GetNodeAttribute(element, S::IsHidden, hidden)) set.SetHiddenFlag(hidden);
  VORNString reference;
  if (GetNodeAttribute(element, S::Reference, reference)) set.SetReferenceName(reference);

  NUVXmlCountedListReader views(*this, element, S::AnnotationViewCount, S::AnnotationView);
  set.SetViewCount(views.GetPresize());
  int index = 0;
  while (views.Next()) {
    result |= RestoreAnnotationView(views.Current(), set.GetOrCreateAnnotationView(index++));
  }

  // Views come first, so a capture can name any annotation of its set or an earlier one.
  NUVXmlCountedListReader captures(*this, element, S::CaptureCount, S::Capture);
  set.SetCaptureCount(captures.GetPresize());
  // Captures are numbered on their own, from 0 again, and not after the views.
  index = 0;
  while (captures.Next()) result |= RestoreCapture(captures.Current(), set.GetNewCapture(index++));
  return result;
}

VORNResult NUVXmlRestoratorPMI::RestoreAnnotationView(const MOLIDOMElement_var& element,
                                                      VORNKvoPMIAnnotationViewData& view) {
  VORNResult result;
  VORNString name, id;
  bool hidden = false;
  bool complete = GetNodeAttribute(element, S::Name, name);
  // The call stands before "&& complete" so that it runs even when an earlier attribute was
  // missing. With the operands swapped, a view without a name would also lose its identifier and
  // hidden flag. The same order is kept in the other completeness chains.
  complete = GetNodeAttribute(element, S::ID, id) && complete;
  complete = GetNodeAttribute(element, S::IsHidden, hidden) && complete;
  // An incomplete view is reported but not given up: its attributes are set from what was found,
  // and its annotations are read as usual.
  if (!complete) {
    result &= ReportAttributes(
        element, VORN_NO_DATA,
        {{S::Name, Holds::kText}, {S::ID, Holds::kText}, {S::IsHidden, Holds::kFlag}},
        "incomplete annotation view");
  }
  SetAttributes(view, name, hidden, id);

  bool hasPlane = false;
  // Both the flag's presence and its value count. Without a true flag SetAxis is not called, even
  // if the element holds a plane. With it the axis is set whatever GetPlane returned, as that
  // result is not looked at.
  if (GetNodeAttribute(element, S::IsPlaneDefined, hasPlane) && hasPlane) {
    float origin[3] = {0, 0, 0}, u[3] = {0, 0, 0}, v[3] = {0, 0, 0};
    GetPlane(element, origin, u, v);
    view.SetAxis(origin, u, v);
  }

  const int annotationCount = NUVXmlEncodings::PresizeCount(*this, element, S::AnnotationCount, "");
  view.SetAnnotationCount(annotationCount);
  // Every annotation is registered by its identifier: room for them all at once
  // spares growing the index step by step.
  annotationsById_.reserve(annotationsById_.size() + static_cast<std::size_t>(annotationCount));
  // The kinds are read kind after kind, each in document order, with one running
  // index over all kinds in the order the writer groups them. One pass sorts the
  // children by kind: a walk for each kind would visit every child six times.
  const char* const kindNames[kKinds] = {S::Note,        S::Roughness, S::Datum,
                                         S::DatumTarget, S::GDT,       S::Dimension};
  // The lists keep handles to the child elements in document order. A child whose name matches
  // none of the six kinds goes into no list and is passed over without a report.
  std::vector<MOLIDOMElement_var> children[kKinds];
  NUVXmlChildIterator all(element, "");
  while (all.Next()) {
    const char* const name = all.Current().GetName();
    for (int kind = 0; kind < kKinds; ++kind) {
      // Comparing the first characters spares most of the strcmp calls. The full comparison still
      // decides, since names such as those of datums and datum targets can begin alike.
      if (name[0] == kindNames[kind][0] && std::strcmp(name, kindNames[kind]) == 0) {
        children[kind].push_back(all.Current());
        break;
      }
    }
  }
  // One index runs through all six lists. With two notes, one datum, one tolerance and one
  // dimension, the notes get 0 and 1, the datum 2, the tolerance 3 and the dimension 4, wherever
  // they stood among each other in the document.
  int k = 0;
  // The kinds before the tolerances name no other annotation: they are made in
  // order, then read.
  std::vector<Pending> independent;
  independent.reserve(children[kNote].size() + children[kRoughness].size() +
                      children[kDatum].size() + children[kDatumTarget].size());
  // Creating an annotation changes the view, which the runs would otherwise share, so all of them
  // are created here on the calling thread. Each entry keeps a plain pointer to its annotation,
  // which must stay valid while further ones are added to the view.
  for (const auto& child : children[kNote]) {
    independent.push_back({child, kNote, &view.GetNewNote(k++), VORN_SUCCESS});
  }
  for (const auto& child : children[kRoughness]) {
    independent.push_back({child, kRoughness, &view.GetNewRoughness(k++), VORN_SUCCESS});
  }
  for (const auto& child : children[kDatum]) {
    independent.push_back({child, kDatum, &view.GetNewDatum(k++), VORN_SUCCESS});
  }
  for (const auto& child : children[kDatumTarget]) {
    independent.push_back({child, kDatumTarget, &view.GetNewDatumTarget(k++), VORN_SUCCESS});
  }
  // This must be complete before the tolerances are read. Their datum references are resolved
  // through Find, which knows a datum only once RestoreIndependent has brought its identifier into
  // annotationsById_.
  result |= RestoreIndependent(independent);
  for (const auto& child : children[kGDT]) result |= RestoreGDT(child, view.GetNewGDT(k++));
  for (const auto& child : children[kDimension]) {
    result |= RestoreDimension(child, view.GetNewDimension(k++));
  }
  return result;
}

// The casts are unchecked, so the kind must match the type of the annotation stored beside it, as
// it does where RestoreAnnotationView fills the list. The default case stands for datum targets:
// tolerances and dimensions are never put in this list.
VORNResult NUVXmlRestoratorPMI::RestorePending(Pending& annotation) {
  VORNKvoPMIAnnotationData& target = *annotation.annotation;
  switch (annotation.kind) {
    case kNote:
      return RestoreNote(annotation.element, static_cast<VORNKvoPMINoteData&>(target));
    case kRoughness:
      return RestoreRoughness(annotation.element, static_cast<VORNKvoPMIRoughnessData&>(target));
    case kDatum:
      return RestoreDatum(annotation.element, static_cast<VORNKvoPMIDatumData&>(target));
    default:
      return RestoreDatumTarget(annotation.element,
                                static_cast<VORNKvoPMIDatumTargetData&>(target));
  }
}

VORNResult NUVXmlRestoratorPMI::RestoreIndependent(std::vector<Pending>& annotations) {
  // A run is long enough to be worth a thread's start.
  constexpr std::size_t kLeastRun = 64;
  // Integer division gives the number of full runs, capped at two for each thread. With 4 threads,
  // 1000 annotations give min(8, 15) = 8 runs and 200 give min(8, 3) = 3, while 100 give 1 and are
  // read without threads.
  const std::size_t runs =
      std::min<std::size_t>(static_cast<std::size_t>(threads_) * 2, annotations.size() / kLeastRun);
  VORNResult result;
  // With diagnostics on, this reader does all the work itself, so that its reports come in one
  // sequence, in the order of the list.
  if (threads_ <= 1 || runs < 2 || GetDiagnostics()) {
    for (Pending& annotation : annotations) result |= RestorePending(annotation);
    return result;
  }
  // Each run has a reader of its own, whose identifiers and pairs registered are
  // taken afterwards in the runs' order: the first annotation of an identifier
  // keeps it, and pairs come in the document's order, as on one thread.
  struct Run {
    // Declared before the reader, so that it is destroyed after it: the reader refers to this
    // mapping through the pointer it was constructed with.
    VORNUseCountedHolder<VORNKvoMappingDataImpl> mapping;
    std::unique_ptr<NUVXmlRestoratorPMI> reader;
  };
  std::vector<Run> readers(runs);
  for (Run& run : readers) {
    // A run collects pairs only if this reader has a mapping to merge them into. Otherwise the
    // holder stays empty and the run's reader gets null.
    if (mapping_) run.mapping.Reset(new VORNKvoMappingDataImpl);
    run.reader = std::make_unique<NUVXmlRestoratorPMI>(*pmi_, run.mapping.GetImpl());
  }
  const std::size_t size = annotations.size();
  std::atomic<bool> outOfMemory{false};
  // The jobs share no state that changes apart from the flag: each uses the reader of its own run
  // and writes the results of its own entries. That is why neither the index nor the results need
  // a lock.
  NUVXmlJobs::Run(runs, threads_, [&](std::size_t run) noexcept {
    try {
      const NUVXmlLocaleBracket bracket;
      NUVXmlRestoratorPMI& reader = *readers[run].reader;
      // Multiplying before dividing spreads the remainder over the runs. With 200 annotations in 3
      // runs the bounds are 0, 66, 133 and 200, so the runs hold 66, 67 and 67. The end of one run
      // is the start of the next, hence no annotation is left out or read twice.
      for (std::size_t i = size * run / runs; i < size * (run + 1) / runs; ++i) {
        annotations[i].result = reader.RestorePending(annotations[i]);
      }
      return true;
    } catch (...) {
      // An exception must not leave this noexcept job, which would end the program. It is noted in
      // the flag instead and raised again on the calling thread as bad_alloc, whatever its type
      // was.
      outOfMemory.store(true, std::memory_order_relaxed);
      return false;
    }
  });
  // Thrown before anything is merged, so a failed attempt leaves this reader's index and mapping
  // without entries from the runs.
  if (outOfMemory.load(std::memory_order_relaxed)) throw std::bad_alloc();
  for (const Pending& annotation : annotations) result |= annotation.result;
  for (Run& run : readers) {
    for (const auto& registered : run.reader->annotationsById_) {
      // Entries already here win as well, so an identifier used in an earlier view stays with the
      // annotation of that view. The order within one run's map does not matter, since its keys
      // are unique.
      annotationsById_.try_emplace(registered.first, registered.second);
    }
    if (mapping_ && run.mapping->HasData()) mapping_->AddIdMappings(*run.mapping);
  }
  return result;
}

VORNResult NUVXmlRestoratorPMI::RestoreCapture(const MOLIDOMElement_var& element,
                                               VORNKvoPMICaptureData& capture) {
  VORNResult result;
  VORNString name, id, text, cameraName;
  bool hidden = false, current = false, clipped = false;
  NUVPMICameraType cameraType = kPMICameraUnknown;
  float viewAngle = 0, zoom = 0;
  bool complete = GetNodeAttribute(element, S::Name, name);
  complete = GetNodeAttribute(element, S::ID, id) && complete;
  complete = GetNodeAttribute(element, S::Text, text) && complete;
  complete = GetNodeAttribute(element, S::CamName, cameraName) && complete;
  complete = GetNodeAttribute(element, S::IsHidden, hidden) && complete;
  complete = GetNodeAttribute(element, S::IsCurrent, current) && complete;
  complete = GetNodeAttribute(element, S::HasClippingPlane, clipped) && complete;
  complete = GetEnum(*this, element, S::CamType, cameraType) && complete;
  complete = GetNodeAttribute(element, S::CamViewAngle, viewAngle) && complete;
  complete = GetNodeAttribute(element, S::CamZoom, zoom) && complete;
  // The arrays have no presets. They are handed to the capture even when a coordinate is missing,
  // so GetCoord3D must write all three components in every case.
  float origin[3], target[3], direction[3], up[3], clipOrigin[3], clipNormal[3];
  result &= GetCoord3D(element, S::CamOrigin, origin);
  result &= GetCoord3D(element, S::CamTarget, target);
  result &= GetCoord3D(element, S::CamDirection, direction);
  result &= GetCoord3D(element, S::CamUpDirection, up);
  // The clipping coordinates are asked for whether or not the capture has a clipping plane. Their
  // results count either way.
  result &= GetCoord3D(element, S::ClipOrigin, clipOrigin);
  result &= GetCoord3D(element, S::ClipNormal, clipNormal);
  if (!complete) {
    result &= ReportAttributes(element, VORN_NO_DATA,
                               {{S::Name, Holds::kText},
                                {S::ID, Holds::kText},
                                {S::Text, Holds::kText},
                                {S::CamName, Holds::kText},
                                {S::IsHidden, Holds::kFlag},
                                {S::IsCurrent, Holds::kFlag},
                                {S::HasClippingPlane, Holds::kFlag},
                                {S::CamType, Holds::kText},
                                {S::CamViewAngle, Holds::kSingle},
                                {S::CamZoom, Holds::kSingle}},
                               "incomplete capture");
  }

  // The setters run for an incomplete capture too, with the presets in place of what was missing:
  // an unknown camera type, a view angle and zoom of 0, and false for the flags.
  capture.SetAttributes(current, text);
  capture.SetCamera(cameraName, cameraType, origin, target, direction, up, viewAngle, zoom);
  capture.SetClippingPlane(clipped, clipOrigin, clipNormal);
  SetAttributes(capture, name, hidden, id);

  MOLIDOMElement_var links;
  if (GetNode(element, S::LinkedElements, links)) {
    VORNResult linksResult;
    NUVXmlCountedListReader ids(*this, links, S::Count, S::ID);
    capture.SetAnnotationCount(ids.GetPresize());
    // Only children with a text take an index.
    int index = 0;
    while (ids.Next()) {
      VORNString annotationId;
      if (!GetValueNode(ids.Current(), annotationId)) {
        linksResult &= Report(ids.Current(), VORN_NO_DATA, "linked annotation has no ID");
        continue;
      }
      VORNKvoPMIAnnotationData* annotation = Find(annotationId);
      if (!annotation) {
        linksResult &= Report(ids.Current(), VORN_NO_DATA, "ID names no annotation read before");
      }
      // An identifier that resolves to nothing still takes an index, with null as its annotation,
      // unlike a child without a text. For children naming a known annotation, having no text and
      // naming an unknown one, index 0 gets the annotation and index 1 gets null.
      capture.SetAnnotation(index++, annotation);
    }
    result &= linksResult;
  }
  return result;
}

// The readers of all six kinds call this last for the part they have in common. An annotation
// without an "Annotation" element is no failure, but it gets no name or identifier and is not
// registered, so neither a capture nor a datum reference can find it.
VORNResult NUVXmlRestoratorPMI::RestoreAnnotationData(const MOLIDOMElement_var& element,
                                                      VORNKvoPMIAnnotationData& annotation) {
  MOLIDOMElement_var data;
  if (!GetNode(element, S::Annotation, data)) return VORN_SUCCESS;
  VORNString name, id;
  bool hidden = false;
  // The results of these three reads are ignored: a missing attribute is neither reported nor
  // counted, and its preset is set on the annotation.
  GetNodeAttribute(data, S::Name, name);
  GetNodeAttribute(data, S::IsHidden, hidden);
  GetNodeAttribute(data, S::ID, id);
  SetAttributes(annotation, name, hidden, id);
  // Registering is independent of what follows: even if the links below fail, later elements can
  // refer to this annotation.
  Register(id, annotation);

  // Position and leaders are restored on a best effort; their results are not
  // reported. A link that lost an identifier for want of its text is.
  VORNKvoPMIAnnotationDisplay display(annotation);
  RestoreAnnotationPosition(data, display);
  NUVXmlCountedListReader leaders(*this, data, S::LeaderCount, S::Leader);
  display.SetLeaderCount(leaders.GetPresize());
  while (leaders.Next()) RestoreAnnotationLeader(leaders.Current(), display.GetNewLeader(0));
  return RestoreAnnotationLinks(data, annotation);
}

VORNResult NUVXmlRestoratorPMI::RestoreAnnotationPosition(const MOLIDOMElement_var& element,
                                                          VORNKvoPMIAnnotationDisplay& display) {
  bool positioned = false;
  MOLIDOMElement_var position;
  // The position is read only if the flag is present and true and the element exists. In every
  // other case the display keeps its positioning and the result is success.
  if (!GetNodeAttribute(element, S::IsPositionDefined, positioned) || !positioned ||
      !GetNode(element, S::Position, position)) {
    return VORN_SUCCESS;
  }
  float origin[2];
  GetCoord2D(position, S::Origin, origin);
  NUVPMIOrientation orientation = kPMIOrientationUndefined;
  float angle = 0, depth = 0;
  bool complete = GetEnum(*this, position, S::Orientation, orientation);
  complete = GetNodeAttribute(position, S::Angle, angle) && complete;
  complete = GetNodeAttribute(position, S::ZDepth, depth) && complete;
  // The positioning is set even when it is incomplete, with an undefined orientation and 0 for a
  // missing angle or depth. A missing origin does not make it incomplete, because the result of
  // GetCoord2D is not used.
  display.SetPositioning(origin, orientation, angle, depth);
  return complete ? VORN_SUCCESS : VORN_NO_DATA;
}

VORNResult NUVXmlRestoratorPMI::RestoreAnnotationLeader(const MOLIDOMElement_var& element,
                                                        VORNKvoPMILeaderData& leader) {
  VORNResult result;
  NUVXmlChildIterator points(element, S::Point);
  int index = 0;
  while (points.Next()) {
    // Points are read in their planar form: a point written in 3D form reads as (0, 0).
    float point[2] = {0, 0};
    bool complete = GetNodeAttribute(points.Current(), S::U, point[0]);
    complete = GetNodeAttribute(points.Current(), S::V, point[1]) && complete;
    if (!complete) result &= VORN_NO_DATA;
    // An incomplete point is stored too and takes its index, so that the points after it keep
    // their places in the leader. If the second point has only U = 5, it becomes (5, 0) at index
    // 1.
    leader.SetPoint(index++, point);
  }
  return result;
}

VORNResult NUVXmlRestoratorPMI::RestoreAnnotationLinks(const MOLIDOMElement_var& element,
                                                       VORNKvoPMIAnnotationData& annotation) {
  MOLIDOMElement_var links;
  if (!GetNode(element, S::LinkedElements, links)) return VORN_SUCCESS;
  VORNResult result;
  VORNKvoPMIOwners owners(annotation);
  NUVXmlChildIterator ids(links, S::ID);
  while (ids.Next()) {
    const MOLIDOMElement_var& id = ids.Current();
    // Declared inside the loop, so that an identifier which cannot be read stays unset and does
    // not repeat the one of the previous link.
    VORNPersistentID owner, source;
    MOLIDOMElement_var tag;
    // The presence of a tag element alone decides between the two forms. If the tag then proves
    // unreadable, the link is not tried in the current form.
    if (GetNode(id, S::NUVTagID, tag)) {
      // Earlier form: a modeler tag and a source identifier text, also registered as a
      // mapping pair.
      MOLUnicodeString tagText;
      unsigned int unsignedTag = 0;
      int signedTag = 0;
      if (GetValueNode(tag, tagText) && NUVNumberText::Parse(tagText.GetText(), unsignedTag)) {
        owner = VORNPersistentID(new VORNPersistentIDNuv(unsignedTag));
      } else if (NUVNumberText::Parse(tagText.GetText(), signedTag)) {
        // The signed attempt serves tags written with a minus sign. The cast wraps them into the
        // unsigned range: with 32-bit integers, -1 becomes 4294967295.
        owner = VORNPersistentID(new VORNPersistentIDNuv(static_cast<unsigned int>(signedTag)));
      } else {
        result &= Report(tag, VORN_NO_DATA, "tag is not a number");
      }
      MOLIDOMElement_var sourceElement;
      VORNString sourceText;
      if (GetNode(id, S::SourceID, sourceElement) && GetValueNode(sourceElement, sourceText)) {
        source = VORNPersistentID(new VORNPersistentIDSource("Source ID", sourceText));
      } else {
        result &= Report(id, VORN_NO_DATA, "ID has no SourceID text");
      }
      // In a threaded run this is the mapping of the run, whose pairs RestoreIndependent adds to
      // the main one afterwards.
      if (mapping_) mapping_->AddIdMapping(source, owner);
    } else {
      // In the current form both identifiers come from the mapping reader's helpers. No pair is
      // added to the mapping, and a missing identifier is not reported here.
      NUVXmlRestoratorMapping::GetModelerPersistentIDNode(*this, id, owner);
      NUVXmlRestoratorMapping::GetOriginalPersistentIDNode(*this, id, source);
    }
    // Each link adds one owner and one source, even if one of them could not be read. The two
    // lists thus stay the same length, and entries at the same position belong together.
    owners.AddOwnerPID(owner);
    owners.AddSourcePID(source);
  }
  return result;
}

VORNResult NUVXmlRestoratorPMI::RestoreNote(const MOLIDOMElement_var& element,
                                            VORNKvoPMINoteData& note) {
  VORNResult result;
  bool flag = false;
  // The two flags are optional: the note keeps its own value for one that is absent, and that is
  // not counted as a failure.
  if (GetNodeAttribute(element, S::IsFlagNote, flag)) note.IsFlagNote(flag);
  bool noa = false;
  if (GetNodeAttribute(element, S::IsNOA, noa)) note.IsNOA(noa);
  NUVXmlCountedListReader texts(*this, element, S::TextCount, S::Text);
  note.SetTextCount(texts.GetPresize());
  int index = 0;
  while (texts.Next()) {
    const MOLIDOMElement_var& text = texts.Current();
    // A fresh item for each text: ReadTextItem leaves the fields of missing attributes alone, so a
    // reused item would carry the font or colour of the previous text into this one.
    VORNKvoPMITextItemData item;
    ReadTextItem(*this, text, item);
    note.SetText(index++, item);
  }
  result &= RestoreAnnotationData(element, note);
  return result;
}

VORNResult NUVXmlRestoratorPMI::RestoreRoughness(const MOLIDOMElement_var& element,
                                                 VORNKvoPMIRoughnessData& roughness) {
  VORNResult result;
  NUVPMIRoughnessObtentionType obtention = kPMIObtentionNotDefined;
  NUVPMIRoughnessApplicabilityType applicability = kPMIApplicabilityNotDefined;
  int fieldCount = 0;
  // "FieldsCount" only takes part in the completeness test: the fields are those present.
  bool complete = GetEnum(*this, element, S::ObtentionType, obtention);
  complete = GetEnum(*this, element, S::Applicability, applicability) && complete;
  complete = GetNodeAttribute(element, S::FieldsCount, fieldCount) && complete;
  if (!complete) {
    result = ReportAttributes(element, VORN_NO_DATA,
                              {{S::ObtentionType, Holds::kText},
                               {S::Applicability, Holds::kText},
                               {S::FieldsCount, Holds::kInteger}},
                              "incomplete roughness");
  }
  // Unknown or missing specifications are set as "not defined", and the fields are read even when
  // the roughness has been reported as incomplete.
  roughness.SetSpecs(obtention, applicability);
  NUVXmlChildIterator fields(element, S::Field);
  while (fields.Next()) {
    VORNString text;
    if (!GetValueNode(fields.Current(), text)) {
      result |= Report(fields.Current(), VORN_NO_DATA, "field has no text");
    }
    // A field without a text is reported but still appended, so that the fields after it keep
    // their positions.
    roughness.AppendField(text);
  }
  result &= RestoreAnnotationData(element, roughness);
  return result;
}

VORNResult NUVXmlRestoratorPMI::RestoreDatum(const MOLIDOMElement_var& element,
                                             VORNKvoPMIDatumData& datum) {
  VORNResult result;
  VORNString label;
  if (GetNodeAttribute(element, S::Label, label)) datum.SetLabel(label);
  NUVXmlChildIterator targets(element, S::DatumTarget);
  datum.SetTargetCount(
      NUVXmlEncodings::PresizeCount(*this, element, S::TargetCount, S::DatumTarget));
  int index = 0;
  while (targets.Next()) {
    // Targets inside a datum are numbered from 0 within that datum, apart from the running index
    // of the view. They are full annotations: each one reads its own "Annotation" and registers
    // itself.
    result |= RestoreDatumTarget(targets.Current(), datum.GetNewDatumTarget(index++));
  }
  // The datum registers after its targets. If a target carries the same identifier, the target
  // keeps it, and a reference by that identifier finds no datum.
  result &= RestoreAnnotationData(element, datum);
  return result;
}

// Serves both the targets that stand directly in a view and those nested in a datum.
VORNResult NUVXmlRestoratorPMI::RestoreDatumTarget(const MOLIDOMElement_var& element,
                                                   VORNKvoPMIDatumTargetData& target) {
  VORNResult result;
  VORNString label;
  if (GetNodeAttribute(element, S::Label, label)) target.SetLabel(label);
  NUVPMIDatumTargetType type = kPMIDatumTargetUnknown;
  bool hasDiameter = false;
  VORNString upperText, lowerText;
  bool complete = GetEnum(*this, element, S::Type, type);
  complete = GetNodeAttribute(element, S::HasDiameter, hasDiameter) && complete;
  complete = GetNodeAttribute(element, S::UpperText, upperText) && complete;
  complete = GetNodeAttribute(element, S::LowerText, lowerText) && complete;
  if (!complete) {
    result = ReportAttributes(element, VORN_INCOMPLETE,
                              {{S::Type, Holds::kText},
                               {S::HasDiameter, Holds::kFlag},
                               {S::UpperText, Holds::kText},
                               {S::LowerText, Holds::kText}},
                              "incomplete datum target");
  }
  float position1[3], position2[3];
  // Both positions are asked for whatever the type of the target, and each missing one is reported
  // by GetCoord3D. The target is filled in any case, so the arrays, which have no presets, must be
  // written by those calls.
  result &= GetCoord3D(element, S::Position1, position1);
  result &= GetCoord3D(element, S::Position2, position2);
  target.SetInfo(type, hasDiameter, upperText, lowerText, position1, position2);
  result &= RestoreAnnotationData(element, target);
  return result;
}

VORNResult NUVXmlRestoratorPMI::RestoreDimension(const MOLIDOMElement_var& element,
                                                 VORNKvoPMIDimensionData& dimension) {
  // The result starts as a failure and turns into success only when all three attributes were
  // found. The report below passes it on as the error.
  VORNResult result = VORN_NO_DATA;
  NUVPMIDimensionMainType mainType = kPMIDimensionUnknown;
  NUVPMIDimensionSubType subType = kPMIDimensionSubUnknown;
  bool driving = false;
  bool complete = GetEnum(*this, element, S::MainType, mainType);
  complete = GetEnum(*this, element, S::SubType, subType) && complete;
  dimension.SetType(mainType, subType);
  complete = GetNodeAttribute(element, S::IsDriving, driving) && complete;
  dimension.SetDrivingFlag(driving);
  if (complete) {
    result = VORN_SUCCESS;
  } else {
    ReportAttributes(
        element, result,
        {{S::MainType, Holds::kText}, {S::SubType, Holds::kText}, {S::IsDriving, Holds::kFlag}},
        "incomplete dimension");
  }

  MOLIDOMElement_var value;
  if (GetNode(element, S::Value, value) && !RestoreDimensionValue(value, dimension)) {
    // An incomplete value marks the whole dimension as lacking data even if its own attributes
    // were complete. What could be read of the value has already been stored by then.
    result = VORN_NO_DATA;
    bool coordinates = false;
    // Repeats the choice made in RestoreDimensionValue, so that the report lists the attributes of
    // the form that was actually read.
    if (GetNodeAttribute(value, S::Coordinates, coordinates) && coordinates) {
      ReportAttributes(value, result,
                       {{S::X, Holds::kNumber}, {S::Y, Holds::kNumber}, {S::Z, Holds::kNumber}},
                       "incomplete dimension value");
    } else {
      ReportAttributes(
          value, result,
          {{S::Value, Holds::kNumber}, {S::Unit, Holds::kText}, {S::Precision, Holds::kNumber}},
          "incomplete dimension value");
    }
  }
  // Texts and line return nothing, so what they lack has no effect on the dimension's result.
  RestoreDimensionTexts(element, dimension);
  RestoreDimensionLine(element, dimension);
  result &= RestoreAnnotationData(element, dimension);
  return result;
}

// Returns whether the attributes of the value itself were all present. The value is set with zeros
// for missing numbers, and its tolerance and fake value are read in any case without affecting the
// answer.
bool NUVXmlRestoratorPMI::RestoreDimensionValue(const MOLIDOMElement_var& value,
                                                VORNKvoPMIDimensionData& dimension) {
  bool read = true;
  bool coordinates = false;
  if (GetNodeAttribute(value, S::Coordinates, coordinates) && coordinates) {
    double x = 0, y = 0, z = 0;
    read = GetNodeAttribute(value, S::X, x);
    read = GetNodeAttribute(value, S::Y, y) && read;
    read = GetNodeAttribute(value, S::Z, z) && read;
    // The coordinate form has three numbers only: no unit or precision is read for it, and none
    // counts as missing.
    dimension.SetCoordDimensionValue(x, y, z);
  } else {
    double number = 0, precision = 0;
    NUVPMIUnit unit = kPMIUnitUnknown;
    read = GetNodeAttribute(value, S::Value, number);
    read = GetEnum(*this, value, S::Unit, unit) && read;
    read = GetNodeAttribute(value, S::Precision, precision) && read;
    dimension.SetDimensionValue(number, unit, precision);
  }
  RestoreDimensionTolerance(value, dimension);
  RestoreDimensionFakeValue(value, dimension);
  return read;
}

void NUVXmlRestoratorPMI::RestoreDimensionTolerance(const MOLIDOMElement_var& value,
                                                    VORNKvoPMIDimensionData& dimension) {
  MOLIDOMElement_var tolerance;
  if (!GetNode(value, S::Tolerance, tolerance)) return;
  // The precision takes no part in the tests below. If it is absent, -1.0 is passed on to the
  // dimension with the tolerances.
  double upper = 0, lower = 0, precision = -1.0;
  VORNString alphaUpper, alphaLower;
  bool numerical = GetNodeAttribute(tolerance, S::Upper, upper);
  // One bound is enough to make the tolerance numerical, and the other is then 0: with only Lower
  // = -0.1 the dimension gets 0 and -0.1. The read stands before "|| numerical" because it would
  // otherwise be skipped whenever Upper was found.
  numerical = GetNodeAttribute(tolerance, S::Lower, lower) || numerical;
  GetNodeAttribute(tolerance, S::TolerancePrecision, precision);
  bool alphanumerical = GetNodeAttribute(tolerance, S::AlphaUpper, alphaUpper);
  alphanumerical = GetNodeAttribute(tolerance, S::AlphaLower, alphaLower) || alphanumerical;
  // Numerical tolerances only when the document gave them, so that a dimension
  // with text tolerances alone keeps them alone.
  if (numerical || alphanumerical) {
    dimension.SetDimensionTolerances(upper, lower, numerical, precision, alphaUpper, alphaLower);
  }
}

void NUVXmlRestoratorPMI::RestoreDimensionFakeValue(const MOLIDOMElement_var& value,
                                                    VORNKvoPMIDimensionData& dimension) {
  MOLIDOMElement_var fake;
  if (!GetNode(value, S::FakeValue, fake)) return;
  double number = 0;
  VORNString text;
  const bool hasNumber = GetNodeAttribute(fake, S::NumValue, number);
  const bool hasText = GetNodeAttribute(fake, S::AlphaValue, text);
  if (hasNumber || hasText) {
    // The number decides the kind when both are present, and the text is passed along with it. An
    // element with neither leaves the dimension without a fake value.
    dimension.SetDimensionFakeValue(true, hasNumber ? kPMIFakeNumerical : kPMIFakeAlphanumerical,
                                    text, number);
  }
}

void NUVXmlRestoratorPMI::RestoreDimensionTexts(const MOLIDOMElement_var& element,
                                                VORNKvoPMIDimensionData& dimension) {
  MOLIDOMElement_var texts;
  bool hasTexts = false;
  if (!GetNode(element, S::Texts, texts) || !GetNodeAttribute(texts, S::HasText, hasTexts) ||
      !hasTexts) {
    return;
  }
  // A text missing from the element stays empty in its slot and is passed on as such, without a
  // report.
  VORNString values[NUVXmlPMIFields::kDimensionTextCount];
  for (int i = 0; i < NUVXmlPMIFields::kDimensionTextCount; ++i) {
    GetNodeAttribute(texts, NUVXmlPMIFields::kDimensionTexts[i], values[i]);
  }
  // The arguments follow the order of kDimensionTexts, from the prefix at 0 to the hole callout at
  // 6 and the text below at 7. A change to that table must be made here too.
  dimension.SetDimensionTexts(values[0], values[1], values[2], values[3], values[4], values[5],
                              values[6], values[7]);
}

void NUVXmlRestoratorPMI::RestoreDimensionLine(const MOLIDOMElement_var& element,
                                               VORNKvoPMIDimensionData& dimension) {
  MOLIDOMElement_var line;
  if (!GetNode(element, S::DimensionLine, line)) return;
  // The line's own result is not reported.
  float start[2], end[2];
  GetCoord2D(line, S::Start, start);
  GetCoord2D(line, S::End, end);
  bool reversed = false;
  GetNodeAttribute(line, S::IsSymbolReversed, reversed);
  NUVPMIArrowSymbol startArrow = kPMIArrowNone, endArrow = kPMIArrowNone;
  GetEnum(*this, line, S::SymbolStart, startArrow);
  GetEnum(*this, line, S::SymbolEnd, endArrow);
  const float zero[2] = {0, 0};
  // Only the start and end points are read from the element. The four remaining points of the call
  // are given as zero.
  dimension.SetDimensionLines(startArrow, start, endArrow, end, reversed, zero, zero, zero, zero);
}

VORNResult NUVXmlRestoratorPMI::RestoreGDT(const MOLIDOMElement_var& element,
                                           VORNKvoPMIGDTData& gdt) {
  VORNResult result;
  bool complete = true;
  NUVPMIToleranceType type = kPMIToleranceUnknown;
  bool allAround = false;
  complete = GetEnum(*this, element, S::TolType, type) && complete;
  complete = GetNodeAttribute(element, S::AllAround, allAround) && complete;
  if (!complete) {
    ReportAttributes(element, VORN_INCOMPLETE,
                     {{S::TolType, Holds::kText}, {S::AllAround, Holds::kFlag}},
                     "incomplete tolerance");
  }

  VORNString note;
  MOLIDOMElement_var textsElement;
  // The texts come in one of two forms: a "Texts" element with an attribute for each slot, or a
  // single "Note" attribute. When the element is there, Note is not read and the note set below
  // stays empty.
  if (GetNode(element, S::Texts, textsElement)) {
    VORNKvoPMIText texts;
    for (int slot = 0; slot < VORNKvoPMIText::kSlotCount; ++slot) {
      VORNString text;
      if (GetNodeAttribute(textsElement, NUVXmlPMIFields::kToleranceTexts[slot], text)) {
        // A slot is marked as used only if its attribute is present, so an empty text in the
        // document differs from a slot that was not given.
        texts.Set(static_cast<VORNKvoPMIText::Slot>(slot), true, text);
      }
    }
    gdt.SetPMITexts(texts);
  } else if (!GetNodeAttribute(element, S::Note, note)) {
    // Reported only if the element has not been reported above, which keeps it to one report for
    // the tolerance's own attributes. The missing note makes it incomplete either way.
    if (complete) ReportAttribute(element, VORN_INCOMPLETE, S::Note);
    complete = false;
  }
  gdt.SetToleranceInfo(type, allAround, note);

  // A single row is enough to select the row form, and the single-row attributes on the element
  // itself are then not read. The temporary iterator only looks ahead; RestoreGDTRows walks the
  // rows from the start.
  if (NUVXmlChildIterator(element, S::GDTRow).Next()) {
    result &= RestoreGDTRows(element, gdt, complete);
  } else {
    result &= RestoreEarlierGDT(element, gdt, type, allAround, note, complete);
  }
  // Both readers clear the flag through their reference parameter, so incompleteness enters the
  // result once here, however many rows lacked something.
  if (!complete) result &= VORN_INCOMPLETE;
  result &= RestoreAnnotationData(element, gdt);
  return result;
}

VORNResult NUVXmlRestoratorPMI::RestoreGDTRows(const MOLIDOMElement_var& element,
                                               VORNKvoPMIGDTData& gdt, bool& complete) {
  VORNResult result;
  // The rows are collected first because SetGDTRowCount needs their number before SetGDTRow hands
  // them over. Until then the unique_ptrs own them.
  std::vector<std::unique_ptr<VORNKvoPMIGDTRow>> rows;
  NUVXmlChildIterator rowIter(element, S::GDTRow);
  while (rowIter.Next()) {
    const MOLIDOMElement_var& row = rowIter.Current();
    NUVPMIToleranceValueType valueType = kPMIToleranceValueNone;
    double value = 0, refinement = 0, rateUnit1 = 0, rateUnit2 = 0;
    bool rowComplete = GetEnum(*this, row, S::ValType, valueType);
    rowComplete = GetNodeAttribute(row, S::TolValue, value) && rowComplete;
    rowComplete = GetNodeAttribute(row, S::RefineTol, refinement) && rowComplete;
    rowComplete = GetNodeAttribute(row, S::RateUnit1, rateUnit1) && rowComplete;
    rowComplete = GetNodeAttribute(row, S::RateUnit2, rateUnit2) && rowComplete;
    if (!rowComplete) {
      complete = false;
      ReportAttributes(row, VORN_INCOMPLETE,
                       {{S::ValType, Holds::kText},
                        {S::TolValue, Holds::kNumber},
                        {S::RefineTol, Holds::kNumber},
                        {S::RateUnit1, Holds::kNumber},
                        {S::RateUnit2, Holds::kNumber}},
                       "incomplete tolerance row");
    }

    std::vector<std::unique_ptr<VORNKvoPMIZoneModifier>> modifiers;
    // Numbering starts at 1 and the first gap ends it. With ZoneModifier1Type and
    // ZoneModifier3Type present but no ZoneModifier2Type, only the first modifier is read.
    for (int k = 1;; ++k) {
      char name[NUVXmlPMIAttributeNames::kBufferSize];
      NUVPMIToleranceModifier modifier = kPMIModifierNone;
      if (!GetEnum(*this, row,
                   NUVXmlPMIAttributeNames::ZoneModifierName(name, k, S::ZoneModifierType),
                   modifier)) {
        break;
      }
      // The bound is checked after the lookup, so a row with exactly 64 modifiers ends normally
      // when the 65th name is not found. A row with more keeps its first 64 and is reported.
      if (k > kMaxZoneModifiersPerRow) {
        complete = false;
        Report(row, VORN_INCOMPLETE, "too many zone modifiers");
        break;
      }
      double magnitude = 0;
      // The magnitude is optional. Its presence is passed on separately, so that a written 0
      // differs from none, and its absence does not make the row incomplete. Reusing the buffer is
      // fine, as the lookup by the type's name is over.
      const bool hasMagnitude = GetNodeAttribute(
          row, NUVXmlPMIAttributeNames::ZoneModifierName(name, k, S::ZoneModifierMagnitude),
          magnitude);
      modifiers.push_back(
          std::make_unique<VORNKvoPMIZoneModifier>(modifier, hasMagnitude, magnitude));
    }

    // The row is made first and then handed what it owns piece by piece, so that
    // nothing is lost when memory runs out on the way.
    auto made = std::make_unique<VORNKvoPMIGDTRow>(valueType, value, refinement, rateUnit1,
                                                   rateUnit2, 0, nullptr, nullptr);
    for (auto& modifier : modifiers) made->AddZoneModifier(modifier.release());
    MOLIDOMElement_var frameElement;
    if (GetNode(row, S::GDTRefFrame, frameElement)) {
      result &= RestoreGDTRefFrame(frameElement, made->GetNewDRF());
    }
    rows.push_back(std::move(made));
  }
  if (!rows.empty()) {
    std::vector<VORNKvoPMIGDTRow*> handed;
    // The reservation and the row count come before the first release. From then on push_back
    // cannot allocate and throw, which would lose a row that no unique_ptr owns any more.
    // SetGDTRow receives the row pointers, while the array holding them goes away with this
    // function.
    handed.reserve(rows.size());
    gdt.SetGDTRowCount(static_cast<int>(rows.size()));
    for (auto& row : rows) handed.push_back(row.release());
    gdt.SetGDTRow(static_cast<int>(handed.size()), handed.data());
  }
  return result;
}

// Reads the form in which one tolerance value and up to two modifiers stand on the element itself,
// with an optional composite part beside them. It lowers the caller's flag when something is
// missing and never raises it.
VORNResult NUVXmlRestoratorPMI::RestoreEarlierGDT(const MOLIDOMElement_var& element,
                                                  VORNKvoPMIGDTData& gdt, NUVPMIToleranceType type,
                                                  bool allAround, const VORNString& note,
                                                  bool& complete) {
  VORNResult result;
  NUVPMIToleranceValueType valueType = kPMIToleranceValueNone;
  double value = 0, refinement = 0, rateUnit1 = 0, rateUnit2 = 0, zoneLength = 0, shift = 0;
  // The elements of a braced list are evaluated from left to right without short-circuiting, so
  // every attribute is read even if an earlier one is missing.
  const bool present[] = {
      GetEnum(*this, element, S::ValType, valueType),
      GetNodeAttribute(element, S::TolValue, value),
      GetNodeAttribute(element, S::RefineTol, refinement),
      GetNodeAttribute(element, S::RateUnit1, rateUnit1),
      GetNodeAttribute(element, S::RateUnit2, rateUnit2),
      GetNodeAttribute(element, S::ProjTolZoneLength, zoneLength),
      GetNodeAttribute(element, S::ShiftValue, shift),
  };
  NUVPMIToleranceModifier modifiers[2] = {kPMIModifierNone, kPMIModifierNone};
  bool modifierPresent[2];
  for (int k = 1; k <= 2; ++k) {
    char name[NUVXmlPMIAttributeNames::kBufferSize];
    // With an empty suffix the names are "ZoneModifier1" and "ZoneModifier2", without the "Type"
    // that the row form appends.
    modifierPresent[k - 1] = GetEnum(
        *this, element, NUVXmlPMIAttributeNames::ZoneModifierName(name, k, ""), modifiers[k - 1]);
  }
  bool any = modifierPresent[0] || modifierPresent[1];
  bool earlierComplete = modifierPresent[0] && modifierPresent[1];
  // The two flags answer different questions. If only TolValue is present, "any" is true and the
  // tolerance is set with presets for the rest, while earlierComplete is false and the tolerance
  // counts as incomplete.
  for (bool p : present) {
    earlierComplete = p && earlierComplete;
    any = any || p;
  }
  if (!earlierComplete) {
    // Two buffers, because both names must exist during the one call below. In a shared buffer
    // both entries would show the second name.
    char first[NUVXmlPMIAttributeNames::kBufferSize], second[NUVXmlPMIAttributeNames::kBufferSize];
    ReportAttributes(element, VORN_INCOMPLETE,
                     {{S::ValType, Holds::kText},
                      {S::TolValue, Holds::kNumber},
                      {S::RefineTol, Holds::kNumber},
                      {S::RateUnit1, Holds::kNumber},
                      {S::RateUnit2, Holds::kNumber},
                      {S::ProjTolZoneLength, Holds::kNumber},
                      {S::ShiftValue, Holds::kNumber},
                      {NUVXmlPMIAttributeNames::ZoneModifierName(first, 1, ""), Holds::kText},
                      {NUVXmlPMIAttributeNames::ZoneModifierName(second, 2, ""), Holds::kText}},
                     "incomplete tolerance");
  }
  complete = earlierComplete && complete;
  // A tolerance that carries nothing of the single-row form (a current-form tolerance
  // without rows) gains no made-up row; it still reports itself incomplete.
  if (any) {
    // Type, all-around flag and note are passed again, with the values RestoreGDT already set,
    // since this overload takes them together with the single-row values.
    gdt.SetToleranceInfo(type, valueType, value, refinement, rateUnit1, rateUnit2, zoneLength,
                         shift, allAround, note);
    gdt.SetModifiers(modifiers, zoneLength, shift);
  }

  MOLIDOMElement_var frame;
  if (GetNode(element, S::GDTRefFrame, frame)) {
    // The argument tells the frames apart: false asks for the main one, true, further down, for
    // the one of the composite part.
    result &= RestoreGDTRefFrame(frame, gdt.GetNewGDTRefFrame(false));
  }
  bool composite = false;
  // The composite attributes are read, and can be missing, only when this flag is true. An
  // ordinary tolerance is not incomplete for lack of them.
  if (GetNodeAttribute(element, S::IsComposite, composite) && composite) {
    gdt.SetComposite(true);
    NUVPMIToleranceValueType compositeType = kPMIToleranceValueNone;
    double compositeValue = 0, compositeRate1 = 0, compositeRate2 = 0;
    bool compositeComplete = GetEnum(*this, element, S::CompValType, compositeType);
    compositeComplete =
        GetNodeAttribute(element, S::CompTolValue, compositeValue) && compositeComplete;
    compositeComplete =
        GetNodeAttribute(element, S::CompRateUnit1, compositeRate1) && compositeComplete;
    compositeComplete =
        GetNodeAttribute(element, S::CompRateUnit2, compositeRate2) && compositeComplete;
    gdt.SetCompositeToleranceInfo(compositeType, compositeValue, compositeRate1, compositeRate2);
    NUVPMIToleranceModifier compositeModifier = kPMIModifierNone;
    compositeComplete =
        GetEnum(*this, element, S::CompZoneModifier, compositeModifier) && compositeComplete;
    if (!compositeComplete) {
      complete = false;
      ReportAttributes(element, VORN_INCOMPLETE,
                       {{S::CompValType, Holds::kText},
                        {S::CompTolValue, Holds::kNumber},
                        {S::CompRateUnit1, Holds::kNumber},
                        {S::CompRateUnit2, Holds::kNumber},
                        {S::CompZoneModifier, Holds::kText}},
                       "incomplete composite tolerance");
    }
    gdt.SetCompositeModifier(compositeModifier);
  }
  MOLIDOMElement_var compositeFrame;
  if (GetNode(element, S::GDTCompRefFrame, compositeFrame)) {
    bool noFrame = false;
    // This does not depend on IsComposite. The element may be there only to say that there is no
    // frame, and a true flag then keeps an empty frame from being created. Without the flag the
    // frame is read.
    if (!GetNodeAttribute(compositeFrame, S::NoRefFrame, noFrame) || !noFrame) {
      result &= RestoreGDTRefFrame(compositeFrame, gdt.GetNewGDTRefFrame(true));
    }
  }
  return result;
}

VORNResult NUVXmlRestoratorPMI::RestoreGDTRefFrame(const MOLIDOMElement_var& element,
                                                   VORNKvoPMIGDTRefFrameData& frame) {
  VORNResult result;
  VORNString label;
  if (GetNodeAttribute(element, S::Label, label)) frame.SetLabel(label);
  NUVXmlCountedListReader references(*this, element, S::DatumRefCount, S::DatumReference);
  frame.SetDatumRefCount(references.GetPresize());
  int index = 0;
  while (references.Next()) {
    // A reference that fails still keeps its index in the frame, and the ones after it are read.
    result &= RestoreDatumRef(references.Current(), frame.GetNewDatumRef(index++));
  }
  return result;
}

VORNResult NUVXmlRestoratorPMI::RestoreDatumRef(const MOLIDOMElement_var& element,
                                                VORNKvoPMIDatumRefData& reference) {
  VORNResult result;
  VORNString label;
  if (GetNodeAttribute(element, S::Label, label)) reference.SetLabel(label);
  NUVXmlCountedListReader datums(*this, element, S::DatumCount, S::Datum);
  reference.SetDatumCount(datums.GetPresize());
  int index = 0;
  while (datums.Next()) {
    VORNString id;
    // An absent attribute leaves the identifier empty. Find answers that with null, and the report
    // below then says that the ID is missing rather than unknown.
    GetNodeAttribute(datums.Current(), S::ID, id);
    NUVPMIToleranceModifier modifier = kPMIModifierNone;
    GetEnum(*this, datums.Current(), S::Modifier, modifier);
    // Only a datum read earlier in the document resolves; an identifier naming an
    // annotation of another kind names no datum.
    const auto* datum = dynamic_cast<const VORNKvoPMIDatumData*>(Find(id));
    if (!datum) {
      result =
          Report(datums.Current(), VORN_NO_DATA,
                 id.IsEmpty() ? "datum reference has no ID" : "datum reference names no datum");
    }
    // An unresolved datum is set as null together with its modifier. It keeps its index, so the
    // datums after it stay in their places.
    reference.SetDatumAt(index++, modifier, datum);
  }
  return result;
}

// Unlike the 3D form it reports nothing. Its callers here, for positions and dimension lines, do
// not use the result either.
VORNResult NUVXmlRestoratorPMI::GetCoord2D(const MOLIDOMElement_var& parent, const char* name,
                                           float* components) const {
  return NUVXmlEncodings::GetCoord2DFilled(*this, parent, name, components);
}

VORNResult NUVXmlRestoratorPMI::GetCoord3D(const MOLIDOMElement_var& parent, const char* name,
                                           float* components) const {
  const VORNResult result = NUVXmlEncodings::GetCoord3DFilled(*this, parent, name, components);
  if (result.IsFailure()) {
    // The report is made here, against the named child and its three components, so callers only
    // combine the result and need no report of their own.
    return ReportChild(parent, result, name, NUVXmlEncodings::kXYZ, 3, Holds::kSingle,
                       "incomplete coordinate");
  }
  return result;
}

VORNResult NUVXmlRestoratorPMI::GetPlane(const MOLIDOMElement_var& parent, float* origin, float* u,
                                         float* v) const {
  return NUVXmlEncodings::GetPlaneFilled(*this, parent, S::ViewPlane, origin, u, v);
}

void NUVXmlRestoratorPMI::Register(const VORNString& id, VORNKvoPMIAnnotationData& annotation) {
  // An empty identifier names nothing: registering it would let every link without
  // an identifier resolve to whichever annotation came first.
  if (id.IsEmpty()) return;
  // A duplicate identifier changes nothing: try_emplace leaves the first annotation in place. The
  // map stores a plain pointer and owns nothing, so the annotations must outlive the lookups.
  annotationsById_.try_emplace(id, &annotation);
}

VORNKvoPMIAnnotationData* NUVXmlRestoratorPMI::Find(const VORNString& id) const {
  // Empty and unknown identifiers give the same null, so callers that need to tell them apart have
  // to test the identifier themselves.
  if (id.IsEmpty()) return nullptr;
  const auto found = annotationsById_.find(id);
  return found == annotationsById_.end() ? nullptr : found->second;
}
