/*
 * Builds a part result with its three containers already allocated, each handed straight to its
 * use-counting holder.
 */
#include <kvoxml/platform/kvo/VORNKvoPartImportResult.h>

VORNKvoPartImportResult VORNKvoPartImportResult::MakeWithEmptyContainers() {
  VORNKvoPartImportResult result;
  result.SetPMIDataImpl(new VORNKvoPMIDataImpl);
  result.SetMiscDataImpl(new VORNKvoMiscDataImpl);
  result.SetMappingDataImpl(new VORNKvoMappingDataImpl);
  return result;
}
