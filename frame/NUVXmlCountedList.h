#pragma once

#include <kvoxml/frame/NUVXmlGate.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>

// A counted list being written, the one list shape of every document: its items
// go one by one under one element, in the order the data model yields them, each
// folded into the list's result with |= and counted; then the count attribute is
// added to that element, folded with &=.
//
//   NUVXmlCountedList list = NUVXmlCountedList::Make(*this, parent, "Faces", "FaceCount");
//   if (list.HasFailed()) return list.GetResult();
//   while (faces.Next()) list.Add(AddFace(list.GetElement(), faces.Current()));
//   return list.Close();
//
// The list element is either made by the list (Make) or one the caller already
// made (the owner of the items, which then carries the count). A list element made
// at a level its gate does not admit is left out: the list is then not writable,
// but still counts the items handed to Skip, for callers that write the count on a
// higher element. The count attribute has its own level. A list is used once, by
// one writer; it holds the generator and element by reference. Its members are
// inline: every list of every document goes through them, those of a mesh too.
class KVOXML_EXPORT NUVXmlCountedList {
 public:
  // Items under owner; the count countName goes on owner. A null countName writes
  // no count attribute.
  NUVXmlCountedList(const NUVXmlGeneratorA& generator, const MOLIDOMElement_var& owner,
                    const char* countName, const NUVXmlGate& gate = NUVXmlGate(),
                    int countLevel = 0)
      : NUVXmlCountedList(generator, countName, gate, countLevel) {
    element_ = owner;
  }

  // Makes the list element listName under parent when the gate admits listLevel;
  // the result of making it starts the list's result. When it fails, the list has
  // failed: nothing more is written and Close returns that failure.
  static NUVXmlCountedList Make(const NUVXmlGeneratorA& generator, const MOLIDOMElement_var& parent,
                                const char* listName, const char* countName,
                                const NUVXmlGate& gate = NUVXmlGate(), int listLevel = 0,
                                int countLevel = 0) {
    NUVXmlCountedList list(generator, countName, gate, countLevel);
    if (!gate.Admits(listLevel)) return list;
    list.result_ = generator.AddNode(parent, listName, list.element_);
    list.failed_ = list.result_.IsFailure();
    return list;
  }

  // The element the items go under; empty when the list is not writable.
  const MOLIDOMElement_var& GetElement() const { return element_; }
  // True when items can be written under the element.
  bool IsWritable() const { return !element_.IsNull() && !failed_; }
  // True when making the list element failed.
  bool HasFailed() const { return failed_; }

  // Folds the result of writing one item with |= and counts the item.
  void Add(VORNResult item) {
    result_ |= item;
    ++count_;
  }
  // Folds the result of an item without counting it (an item that is counted only
  // when it was written).
  void Fold(VORNResult item) { result_ |= item; }
  // Counts an item that was not written.
  void Skip() { ++count_; }
  // Writes one item with write(element, index) when the list is writable (index
  // is the item's position, the count so far), or only counts it otherwise.
  template <typename Write>
  void AddItem(Write&& write) {
    if (IsWritable()) {
      Add(write(element_, count_));
    } else {
      Skip();
    }
  }
  int GetCount() const { return count_; }
  // The result so far.
  VORNResult GetResult() const { return result_; }

  // Adds the count attribute with the given count now, for lists whose length is
  // known before the items; Close then adds none. Returns the result of writing the
  // attribute alone (success when none is written), which is also folded in.
  VORNResult AddCount(int count) {
    counted_ = true;
    if (!IsWritable() || !countName_ || !gate_.Admits(countLevel_)) return VORN_SUCCESS;
    const VORNResult written = generator_->AddIntAttribute(element_, countName_, count);
    result_ &= written;
    return written;
  }
  // Adds the count attribute with the items counted (unless AddCount did, the list
  // is not writable or the gate does not admit the count's level) and returns the
  // list's result.
  VORNResult Close() {
    if (!counted_) AddCount(count_);
    return result_;
  }

 private:
  NUVXmlCountedList(const NUVXmlGeneratorA& generator, const char* countName,
                    const NUVXmlGate& gate, int countLevel)
      : generator_(&generator), countName_(countName), gate_(gate), countLevel_(countLevel) {}

  const NUVXmlGeneratorA* generator_;
  MOLIDOMElement_var element_;
  const char* countName_;
  NUVXmlGate gate_;
  int countLevel_;
  VORNResult result_;
  int count_ = 0;
  bool failed_ = false;
  bool counted_ = false;
};
