#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>
#include <kvoxml/platform/misc/VORNKvoMiscDataImpl.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDataImpl.h>

// What a translation of a part produced: its PMI, misc and mapping containers,
// each shared by use count and possibly absent.
//
// The writer needs none of the containers: a kind whose container is absent or
// empty is not written.
class KVOXML_EXPORT VORNKvoPartImportResult {
 public:
  VORNKvoPartImportResult() = default;

  // A result holding a new, empty container of each kind.
  static VORNKvoPartImportResult MakeWithEmptyContainers();

  VORNKvoPMIDataImpl* GetPMIDataImpl() const { return pmi_.GetImpl(); }
  VORNKvoMiscDataImpl* GetMiscDataImpl() const { return misc_.GetImpl(); }
  VORNKvoMappingDataImpl* GetMappingDataImpl() const { return mapping_.GetImpl(); }

  // Each setter takes a use of the container (null removes it).
  void SetPMIDataImpl(VORNKvoPMIDataImpl* pmi) { pmi_.Reset(pmi); }
  void SetMiscDataImpl(VORNKvoMiscDataImpl* misc) { misc_.Reset(misc); }
  void SetMappingDataImpl(VORNKvoMappingDataImpl* mapping) { mapping_.Reset(mapping); }

 private:
  VORNUseCountedHolder<VORNKvoPMIDataImpl> pmi_;
  VORNUseCountedHolder<VORNKvoMiscDataImpl> misc_;
  VORNUseCountedHolder<VORNKvoMappingDataImpl> mapping_;
};
