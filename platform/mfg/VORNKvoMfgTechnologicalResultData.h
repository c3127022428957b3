#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/mfg/VORNKvoMfgCounterBoreHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgCounterDrillHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgCounterSinkHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgDataIter.h>
#include <kvoxml/platform/mfg/VORNKvoMfgObjectData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgSimpleHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgTaperHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgThreadData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgTypes.h>
#include <kvoxml/platform/mfg/VORNKvoMfgValue.h>

// The machining result of a feature: its name, the name of the feature it came
// from, and the hole or thread data it stands for. The result's kind says which of
// the data applies; one thread data serves both thread kinds. Getters leave their
// out-parameter unchanged and return false when the value is unset.
//
// The writer needs a name, an identifier or the name of the original feature: a
// result with none of them is written but reported as VORN_NO_DATA. Every other
// value is optional.
class KVOXML_EXPORT VORNKvoMfgTechnologicalResultData : public VORNKvoMfgObjectData {
 public:
  VORNKvoMfgTechnologicalResultData() = default;
  ~VORNKvoMfgTechnologicalResultData() override;

  bool GetTechnologicalResultName(VORNString& v) const { return name_.Get(v); }
  bool GetOriginalFeatureName(VORNString& v) const { return featureName_.Get(v); }
  bool HasTechnologicalResult(VORNKvoMfgTechnologicalResultType& v) const { return type_.Get(v); }
  void SetTechnologicalResultName(const VORNString& v) { name_.Set(v); }
  void SetOriginalFeatureName(const VORNString& v) { featureName_.Set(v); }
  void SetTechnologicalResultType(VORNKvoMfgTechnologicalResultType v) { type_.Set(v); }

  const VORNKvoMfgSimpleHoleData& GetSimpleHoleData() const { return simple_; }
  const VORNKvoMfgTaperHoleData& GetTaperHoleData() const { return taper_; }
  const VORNKvoMfgCounterBoreHoleData& GetCounterBoreHoleData() const { return counterBore_; }
  const VORNKvoMfgCounterDrillHoleData& GetCounterDrillHoleData() const { return counterDrill_; }
  const VORNKvoMfgCounterSinkHoleData& GetCounterSinkHoleData() const { return counterSink_; }
  const VORNKvoMfgThreadData& GetExternalThreadData() const { return thread_; }
  void SetSimpleHoleData(const VORNKvoMfgSimpleHoleData& v) { simple_ = v; }
  void SetTaperHoleData(const VORNKvoMfgTaperHoleData& v) { taper_ = v; }
  void SetCounterBoreHoleData(const VORNKvoMfgCounterBoreHoleData& v) { counterBore_ = v; }
  void SetCounterDrillHoleData(const VORNKvoMfgCounterDrillHoleData& v) { counterDrill_ = v; }
  void SetCounterSinkHoleData(const VORNKvoMfgCounterSinkHoleData& v) { counterSink_ = v; }
  void SetExternalThreadData(const VORNKvoMfgThreadData& v) { thread_ = v; }

 private:
  VORNKvoMfgValue<VORNString> name_, featureName_;
  VORNKvoMfgValue<VORNKvoMfgTechnologicalResultType> type_;
  VORNKvoMfgSimpleHoleData simple_;
  VORNKvoMfgTaperHoleData taper_;
  VORNKvoMfgCounterBoreHoleData counterBore_;
  VORNKvoMfgCounterDrillHoleData counterDrill_;
  VORNKvoMfgCounterSinkHoleData counterSink_;
  VORNKvoMfgThreadData thread_;
};

using VORNKvoMfgTechnologicalResultDataIter = VORNKvoMfgDataIter<VORNKvoMfgTechnologicalResultData>;
