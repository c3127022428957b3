#pragma once

#include <memory>
#include <vector>

#include <kvoxml/platform/assembly/VORNKvoInputPSReference.h>
#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationViewData.h>
#include <kvoxml/platform/pmi/VORNKvoPMICaptureData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIIter.h>

// An annotation set: its standard, hidden flag, the assembly reference it belongs
// to (if any), and its views and captures, which it owns.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIAnnotationSetData {
 public:
  // The assembly reference; false (output unchanged) when the set names none.
  bool GetAsmReference(VORNKvoInputPSReference& reference) const {
    if (reference_.IsEmpty()) return false;
    reference = reference_;
    return true;
  }
  const VORNString& GetStandard() const { return standard_; }
  bool IsHidden() const { return hidden_; }
  VORNKvoPMIIter<VORNKvoPMIAnnotationViewData> GetViewIterator() const {
    return VORNKvoPMIIter<VORNKvoPMIAnnotationViewData>(&views_);
  }
  VORNKvoPMIIter<VORNKvoPMICaptureData> GetCaptureIterator() const {
    return VORNKvoPMIIter<VORNKvoPMICaptureData>(&captures_);
  }
  // The number of annotations of the set's views, callout dimensions included.
  int GetAnnotationTotalCount() const;

  void SetStandard(const VORNString& standard) { standard_ = standard; }
  void SetHiddenFlag(bool hidden) { hidden_ = hidden; }
  // The assembly reference the set belongs to (an empty handle removes it).
  void SetAsmReference(const VORNKvoInputPSReference& reference) { reference_ = reference; }
  // Names the set's assembly reference when only its name is known (as a document
  // gives it): the set then refers to a reference of that name in a product
  // structure of its own.
  void SetReferenceName(const VORNString& name) {
    VORNKvoInputProductStructure structure(name);
    reference_ = structure.AddPartReference(name);
  }
  // Reservations for count views and captures.
  void SetViewCount(int count);
  void SetCaptureCount(int count);
  // The view at index, made (with the list grown) when there is none; a negative
  // index appends a new view.
  VORNKvoPMIAnnotationViewData& GetOrCreateAnnotationView(int index);
  // A new capture at index (growing the list; a negative index appends), replacing
  // any there.
  VORNKvoPMICaptureData& GetNewCapture(int index);

 private:
  VORNString standard_;
  bool hidden_ = false;
  VORNKvoInputPSReference reference_;
  std::vector<std::unique_ptr<VORNKvoPMIAnnotationViewData>> views_;
  std::vector<std::unique_ptr<VORNKvoPMICaptureData>> captures_;
};

using VORNKvoPMIAnnotationSet = VORNKvoPMIAnnotationSetData;
