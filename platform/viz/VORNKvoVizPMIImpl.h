#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNString.h"

// The visual PMI of an annotation scene node as the writer reads it. Bool
// getters return false, outputs unchanged, when the value is absent.
class KVOXML_EXPORT VORNKvoVizPMIImpl {
 public:
  VORNKvoVizPMIImpl() = default;
  virtual ~VORNKvoVizPMIImpl() = default;

  virtual bool GetDisplayName(VORNString&) const { return false; }
  virtual bool GetID(VORNString&) const { return false; }
  virtual bool GetMechanicalID(VORNString&) const { return false; }
};
