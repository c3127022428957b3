#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>

// The texts placed around a geometric tolerance's frame. Each is either present
// (possibly empty) or absent; a getter returns false, leaving its output
// unchanged, for an absent text.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIText {
 public:
  enum Slot { kPrefix, kSuffix, kBefore, kAfter, kUpper, kLower, kBelow, kSlotCount };

  bool GetPrefixString(VORNString& text) const { return Get(kPrefix, text); }
  bool GetSuffixString(VORNString& text) const { return Get(kSuffix, text); }
  bool GetBeforeString(VORNString& text) const { return Get(kBefore, text); }
  bool GetAfterString(VORNString& text) const { return Get(kAfter, text); }
  bool GetUpperString(VORNString& text) const { return Get(kUpper, text); }
  bool GetLowerString(VORNString& text) const { return Get(kLower, text); }
  bool GetBelowString(VORNString& text) const { return Get(kBelow, text); }

  // present false makes the text absent.
  void SetPrefixString(bool present, const VORNString& text) { Set(kPrefix, present, text); }
  void SetSuffixString(bool present, const VORNString& text) { Set(kSuffix, present, text); }
  void SetBeforeString(bool present, const VORNString& text) { Set(kBefore, present, text); }
  void SetAfterString(bool present, const VORNString& text) { Set(kAfter, present, text); }
  void SetUpperString(bool present, const VORNString& text) { Set(kUpper, present, text); }
  void SetLowerString(bool present, const VORNString& text) { Set(kLower, present, text); }
  void SetBelowString(bool present, const VORNString& text) { Set(kBelow, present, text); }

  bool Get(Slot slot, VORNString& text) const {
    if (!present_[slot]) return false;
    text = texts_[slot];
    return true;
  }
  void Set(Slot slot, bool present, const VORNString& text) {
    present_[slot] = present;
    texts_[slot] = present ? text : VORNString();
  }

 private:
  bool present_[kSlotCount] = {};
  VORNString texts_[kSlotCount];
};
