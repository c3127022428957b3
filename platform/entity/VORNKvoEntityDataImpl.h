#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/entity/VORNKvoTopologicalEntityInspectorData.h>
#include <kvoxml/platform/entity/VORNKvoTopologicalEntityInspectorDataIter.h>

// The display data of the entities of one translated part: one list of topological
// entities and one of entities left untranslated. Shared through
// VORNUseCountedHolder.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoEntityDataImpl : public VORNUseCounted {
 public:
  VORNKvoEntityDataImpl() = default;

  // Prepares room for the given numbers of entities (hints; negative ones are ignored).
  void Reserve(int topologicalCount, int untranslatedCount);
  // Each adder stores its own copy.
  void AddTopologicalEntity(const VORNKvoTopologicalEntityInspectorData& entity) {
    topological_.push_back(entity);
  }
  void AddUntranslatedEntity(const VORNKvoTopologicalEntityInspectorData& entity) {
    untranslated_.push_back(entity);
  }

  // The entities of each list, in the order added; valid while this data is unchanged.
  VORNKvoTopologicalEntityInspectorDataIter GetTopologicalEntityInspectorIterator() const {
    return VORNKvoTopologicalEntityInspectorDataIter(&topological_);
  }
  VORNKvoTopologicalEntityInspectorDataIter GetUntranslatedEntityInspectorIterator() const {
    return VORNKvoTopologicalEntityInspectorDataIter(&untranslated_);
  }

 protected:
  ~VORNKvoEntityDataImpl() override;

 private:
  std::vector<VORNKvoTopologicalEntityInspectorData> topological_;
  std::vector<VORNKvoTopologicalEntityInspectorData> untranslated_;
};
