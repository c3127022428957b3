/*
 * Reserves capacity for the two entity lists without changing their contents.
 */
#include <kvoxml/platform/entity/VORNKvoEntityDataImpl.h>

VORNKvoEntityDataImpl::~VORNKvoEntityDataImpl() = default;

void VORNKvoEntityDataImpl::Reserve(int topologicalCount, int untranslatedCount) {
  // Tested before the cast, since a negative count would become a huge size_t.
  if (topologicalCount > 0) topological_.reserve(static_cast<std::size_t>(topologicalCount));
  if (untranslatedCount > 0) untranslated_.reserve(static_cast<std::size_t>(untranslatedCount));
}
