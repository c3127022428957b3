#pragma once

#include <memory>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/kvo/VORNKvoPIDIter.h>

// The mapping from identifiers of the translated model (targets) to identifiers
// of the source model (originals). Each target has at most one original; targets
// keep the order in which they were first added.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMappingDataImpl : public VORNUseCounted {
 public:
  VORNKvoMappingDataImpl();
  // A copy holds the same pairs in the same order, with an index of its own.
  VORNKvoMappingDataImpl(const VORNKvoMappingDataImpl& other);
  VORNKvoMappingDataImpl& operator=(const VORNKvoMappingDataImpl& other);

  // Prepares room for about expectedCount pairs (a hint; negative counts are ignored).
  void InitializeMappingData(int expectedCount);
  // Maps target to original; a later call for the same target replaces its original.
  void AddIdMapping(const VORNPersistentID& original, const VORNPersistentID& target);
  // The same, taking over the two identifiers.
  void AddIdMapping(VORNPersistentID&& original, VORNPersistentID&& target);
  // Adds the pairs of other, in its order, as AddIdMapping does one by one.
  void AddIdMappings(const VORNKvoMappingDataImpl& other);

  // The targets, in order.
  VORNKvoPIDIter GetMappingTargetIterator() const { return VORNKvoPIDIter(&targets_); }
  // The original of target. False when target has none: original then holds the
  // undefined identifier (VORNPersistentIDUndefined), so that a writer that writes
  // "whatever the lookup left" writes an empty original element.
  bool FindOriginalId(const VORNPersistentID& target, VORNPersistentID& original) const;

  bool HasData() const { return !targets_.empty(); }
  int GetCount() const { return static_cast<int>(targets_.size()); }
  // The capacity reserved so far, for tests of presizing.
  int GetReservedCount() const { return static_cast<int>(targets_.capacity()); }

 protected:
  ~VORNKvoMappingDataImpl() override;

 private:
  // Where each target stands in targets_; its original stands at the same place in
  // originals_. A flat table: a mapping holds hundreds of thousands of pairs, and
  // a node per pair would cost an allocation each to make and to free.
  struct Index;
  template <typename Identifier>
  void Add(Identifier&& original, Identifier&& target);
  // Builds the index of targets_ anew (none for no targets).
  void Reindex();

  std::vector<VORNPersistentID> targets_;
  std::vector<VORNPersistentID> originals_;
  std::unique_ptr<Index> index_;
};
