/*
 * Defines the manufacturing container's destructor and its test for content.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgDataImpl.h>

VORNKvoMfgDataImpl::~VORNKvoMfgDataImpl() = default;

// A new list must join this test, or its records alone would report no data.
bool VORNKvoMfgDataImpl::HasData() const {
  return !simple_.empty() || !taper_.empty() || !counterBore_.empty() || !counterDrill_.empty() ||
         !counterSink_.empty() || !internal_.empty() || !external_.empty() ||
         !unclassified_.empty() || !results_.empty();
}
