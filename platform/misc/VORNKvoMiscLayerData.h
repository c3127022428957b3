#pragma once

#include <optional>
#include <vector>

#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/kvo/VORNKvoEntityPIDIter.h>

// A layer of the part: its number, optional name, colour and alpha, current flag
// and the entities on it. A getter of an optional value returns false, leaving its
// out-parameters unchanged, when the value is absent.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class VORNKvoMiscLayerData {
 public:
  VORNKvoMiscLayerData() = default;
  explicit VORNKvoMiscLayerData(int id) : id_(id) {}

  int GetID() const { return id_; }
  bool GetName(VORNString& name) const {
    if (!name_) return false;
    name = *name_;
    return true;
  }
  bool IsCurrent() const { return current_; }
  bool GetRGBColor(unsigned short& r, unsigned short& g, unsigned short& b) const {
    if (!hasColor_) return false;
    r = rgb_[0];
    g = rgb_[1];
    b = rgb_[2];
    return true;
  }
  bool GetAlpha(unsigned short& alpha) const {
    if (!alpha_) return false;
    alpha = *alpha_;
    return true;
  }
  // The entities on the layer; valid while the layer lives unchanged.
  VORNKvoEntityPIDIter GetEntityIter() const { return VORNKvoEntityPIDIter(&entities_); }

  void SetName(const VORNString& name) { name_ = name; }
  void SetIsCurrent(bool current) { current_ = current; }
  void SetRGBColor(unsigned short r, unsigned short g, unsigned short b) {
    rgb_[0] = r;
    rgb_[1] = g;
    rgb_[2] = b;
    hasColor_ = true;
  }
  void SetAlpha(unsigned short alpha) { alpha_ = alpha; }
  void AddEntity(const VORNPersistentID& id) { entities_.push_back(id); }

 private:
  int id_ = 0;
  std::optional<VORNString> name_;
  bool current_ = false;
  unsigned short rgb_[3] = {0, 0, 0};
  bool hasColor_ = false;
  std::optional<unsigned short> alpha_;
  std::vector<VORNPersistentID> entities_;
};
