#pragma once

#include <deque>
#include <optional>

#include "platform/assembly/VORNKvoInputPSInstanceImpl.h"
#include "platform/assembly/VORNKvoPSReferenceMiscDataImpl.h"
#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNString.h"
#include "platform/base/VORNUseCountedHolder.h"
#include "platform/docinfo/VORNKvoPartDocument.h"
#include "platform/viz/VORNDefaultVisualizationExporter.h"

// The state of one reference of a product structure (a part or a sub-assembly),
// owned by the structure's implementation. Read and change it through a
// VORNKvoInputPSReference handle.
class KVOXML_EXPORT VORNKvoInputPSReferenceImpl {
 public:
  VORNKvoInputPSReferenceImpl(unsigned int uniqueID, bool isPart, const VORNString& name)
      : uniqueID(uniqueID), isPart(isPart), name(name) {}

  const unsigned int uniqueID;
  const bool isPart;
  VORNString name;
  std::optional<VORNString> pid;
  VORNKvoPartDocument document;
  VORNUseCountedHolder<VORNKvoPSReferenceMiscDataImpl> miscData;
  // The reference's own part visualization, when it has one.
  std::optional<VORNDefaultVisualizationExporter> visualization;
  // The instances a sub-assembly holds, in the order they were added. A deque keeps
  // every instance at its address while more are added.
  std::deque<VORNKvoInputPSInstanceImpl> instances;
};
