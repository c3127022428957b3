#pragma once

#include <deque>
#include <memory>
#include <optional>

#include <kvoxml/platform/assembly/VORNKvoInputPSInstanceImpl.h>
#include <kvoxml/platform/assembly/VORNKvoPSReferenceMiscDataImpl.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/docinfo/VORNKvoPartDocument.h>

// The state of one reference of a product structure (a part or a sub-assembly),
// owned by the structure's implementation. Read and change it through a
// VORNKvoInputPSReference handle.
class VORNDefaultVisualizationExporter;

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
  // Held by pointer so that the product structure's headers do not depend on the
  // visualization model's.
  std::shared_ptr<const VORNDefaultVisualizationExporter> visualization;
  // The instances a sub-assembly holds, in the order they were added. A deque keeps
  // every instance at its address while more are added.
  std::deque<VORNKvoInputPSInstanceImpl> instances;
};
