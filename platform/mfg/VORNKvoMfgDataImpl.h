#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureCounterBoreHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureCounterDrillHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureCounterSinkHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureSimpleHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureTaperHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureThreadData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureUnclassifiedData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgTechnologicalResultData.h>

// The manufacturing features of a part, in nine lists: the five hole kinds,
// internal and external threads, unclassified features and technological results.
// Share it through a VORNUseCountedHolder. Records are copied in by the adders and
// kept in the order they were added; the iterators refer into this container,
// which must stay unchanged while they are used.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgDataImpl : public VORNUseCounted {
 public:
  VORNKvoMfgDataImpl() = default;

  void AddSimpleHoleFeature(const VORNKvoMfgFeatureSimpleHoleData& f) { simple_.push_back(f); }
  void AddTaperHoleFeature(const VORNKvoMfgFeatureTaperHoleData& f) { taper_.push_back(f); }
  void AddCounterBoreHoleFeature(const VORNKvoMfgFeatureCounterBoreHoleData& f) {
    counterBore_.push_back(f);
  }
  void AddCounterDrillHoleFeature(const VORNKvoMfgFeatureCounterDrillHoleData& f) {
    counterDrill_.push_back(f);
  }
  void AddCounterSinkHoleFeature(const VORNKvoMfgFeatureCounterSinkHoleData& f) {
    counterSink_.push_back(f);
  }
  void AddInternalThreadFeature(const VORNKvoMfgFeatureThreadData& f) { internal_.push_back(f); }
  void AddExternalThreadFeature(const VORNKvoMfgFeatureThreadData& f) { external_.push_back(f); }
  void AddUnclassifiedFeature(const VORNKvoMfgFeatureUnclassifiedData& f) {
    unclassified_.push_back(f);
  }
  void AddTechnologicalResult(const VORNKvoMfgTechnologicalResultData& r) { results_.push_back(r); }

  VORNKvoMfgFeatureSimpleHoleDataIter GetMfgFeatureSimpleHoleDataIterator() const {
    return VORNKvoMfgFeatureSimpleHoleDataIter(&simple_);
  }
  VORNKvoMfgFeatureTaperHoleDataIter GetMfgFeatureTaperHoleDataIterator() const {
    return VORNKvoMfgFeatureTaperHoleDataIter(&taper_);
  }
  VORNKvoMfgFeatureCounterBoreHoleDataIter GetMfgFeatureCounterBoreHoleDataIterator() const {
    return VORNKvoMfgFeatureCounterBoreHoleDataIter(&counterBore_);
  }
  VORNKvoMfgFeatureCounterDrillHoleDataIter GetMfgFeatureCounterDrillHoleDataIterator() const {
    return VORNKvoMfgFeatureCounterDrillHoleDataIter(&counterDrill_);
  }
  VORNKvoMfgFeatureCounterSinkHoleDataIter GetMfgFeatureCounterSinkHoleDataIterator() const {
    return VORNKvoMfgFeatureCounterSinkHoleDataIter(&counterSink_);
  }
  VORNKvoMfgFeatureThreadDataIter GetMfgFeatureInternalThreadDataIterator() const {
    return VORNKvoMfgFeatureThreadDataIter(&internal_);
  }
  VORNKvoMfgFeatureThreadDataIter GetMfgFeatureExternalThreadDataIterator() const {
    return VORNKvoMfgFeatureThreadDataIter(&external_);
  }
  VORNKvoMfgFeatureUnclassifiedDataIter GetMfgFeatureUnclassifiedDataIterator() const {
    return VORNKvoMfgFeatureUnclassifiedDataIter(&unclassified_);
  }
  VORNKvoMfgTechnologicalResultDataIter GetMfgTechnologicalResultDataIterator() const {
    return VORNKvoMfgTechnologicalResultDataIter(&results_);
  }

  // True when any list holds a record.
  bool HasData() const;

 protected:
  ~VORNKvoMfgDataImpl() override;

 private:
  std::vector<VORNKvoMfgFeatureSimpleHoleData> simple_;
  std::vector<VORNKvoMfgFeatureTaperHoleData> taper_;
  std::vector<VORNKvoMfgFeatureCounterBoreHoleData> counterBore_;
  std::vector<VORNKvoMfgFeatureCounterDrillHoleData> counterDrill_;
  std::vector<VORNKvoMfgFeatureCounterSinkHoleData> counterSink_;
  std::vector<VORNKvoMfgFeatureThreadData> internal_, external_;
  std::vector<VORNKvoMfgFeatureUnclassifiedData> unclassified_;
  std::vector<VORNKvoMfgTechnologicalResultData> results_;
};
