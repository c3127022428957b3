#pragma once

#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>
#include <kvoxml/platform/kvo/VORNKvoPartImportResult.h>

// The built-in sample data that `kvoxml sample` writes.
class SampleData {
 public:
  // A mapping holding every identifier kind: a 32-bit tag above 2147483647, a
  // 64-bit tag above 4294967295, text identifiers of both kinds, an instance
  // identifier nested twice, and a target of kind 0.
  static void FillMapping(VORNKvoMappingDataImpl& mapping);
  // An import result with every part-data kind filled.
  static VORNKvoPartImportResult MakePartImportResult();
};
