#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgHoleExitCounterSinkInfo.h>

// A simple (cylindrical) hole, possibly with a countersink at its exit.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgSimpleHoleData : public VORNKvoMfgHoleData {
 public:
  VORNKvoMfgSimpleHoleData() = default;
  ~VORNKvoMfgSimpleHoleData() override;

  // The exit countersink, owned by this record: true with a pointer to it once
  // SetHoleExitCounterSinkInformation was called; false (info unchanged) otherwise.
  bool GetHoleExitCounterSinkInformation(const VORNKvoMfgHoleExitCounterSinkInfo*& info) const {
    if (!hasExitCounterSink_) return false;
    info = &exitCounterSinkInfo_;
    return true;
  }
  void SetHoleExitCounterSinkInformation(const VORNKvoMfgHoleExitCounterSinkInfo& info) {
    exitCounterSinkInfo_ = info;
    hasExitCounterSink_ = true;
  }

 private:
  VORNKvoMfgHoleExitCounterSinkInfo exitCounterSinkInfo_;
  bool hasExitCounterSink_ = false;
};
