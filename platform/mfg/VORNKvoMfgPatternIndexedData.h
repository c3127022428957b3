#pragma once

#include <vector>

#include <kvoxml/platform/mfg/VORNKvoMfgDataIter.h>
#include <kvoxml/platform/mfg/VORNKvoMfgPatternData.h>

// What rectangular and circular patterns share: two alignment triples, two
// instance counts and two spacings, the base instance, the simplified flag and
// three lists of instances placed by index. Instance is the kind's index record.
// Getters leave their out-parameters unchanged and return false when the value is unset.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
template <typename Instance>
class VORNKvoMfgPatternIndexedData : public VORNKvoMfgPatternData {
 public:
  using InstanceRecord = Instance;
  using InstanceIter = VORNKvoMfgDataIter<Instance>;

  bool GetAlignmentParameters(double* const first, double* const second) const {
    if (!first_.IsSet() || !first || !second) return false;
    return first_.Get(first) && second_.Get(second);
  }
  void SetAlignmentParameters(const double* first, const double* second) {
    first_.Set(first);
    second_.Set(second);
  }

  bool GetInstanceCount(int& first, int& second) const {
    if (!hasCount_) return false;
    first = firstCount_;
    second = secondCount_;
    return true;
  }
  void SetInstanceCount(int first, int second) {
    firstCount_ = first;
    secondCount_ = second;
    hasCount_ = true;
  }

  bool GetInstanceSpacing(double& first, double& second) const {
    if (!hasSpacing_) return false;
    first = firstSpacing_;
    second = secondSpacing_;
    return true;
  }
  void SetInstanceSpacing(double first, double second) {
    firstSpacing_ = first;
    secondSpacing_ = second;
    hasSpacing_ = true;
  }

  // Copies the base instance into instance.
  bool GetOriginalInstanceIndex(Instance& instance) const {
    if (!hasOriginal_) return false;
    instance = original_;
    return true;
  }
  void SetOriginalInstanceIndex(const Instance& instance) {
    original_ = instance;
    hasOriginal_ = true;
  }

  bool IsSimplified() const { return simplified_; }
  void SetSimplified(bool simplified) { simplified_ = simplified; }

  // The instances, the instances still shown when the pattern is simplified, and
  // the deactivated instances; the iterators refer into this record.
  InstanceIter GetInstanceIndexIterator() const { return InstanceIter(&instances_); }
  InstanceIter GetVisibleSimplifiedInstanceIndexIterator() const {
    return InstanceIter(&visibleSimplified_);
  }
  InstanceIter GetDeactivatedInstanceIndexIterator() const { return InstanceIter(&deactivated_); }
  void AddInstance(const Instance& instance) { instances_.push_back(instance); }
  void AddVisibleSimplifiedInstance(const Instance& instance) {
    visibleSimplified_.push_back(instance);
  }
  void AddDeactivatedInstance(const Instance& instance) { deactivated_.push_back(instance); }

 private:
  VORNKvoMfgTriple first_, second_;
  int firstCount_ = 0, secondCount_ = 0;
  bool hasCount_ = false;
  double firstSpacing_ = 0, secondSpacing_ = 0;
  bool hasSpacing_ = false;
  Instance original_;
  bool hasOriginal_ = false;
  bool simplified_ = false;
  std::vector<Instance> instances_, visibleSimplified_, deactivated_;
};
