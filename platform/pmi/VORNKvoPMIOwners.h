#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationData.h>

// Adds the model elements an annotation is linked to: the identifier in the
// translated model (owner) and in the source model (source), one pair per
// element. Built on an annotation that must outlive it; it owns nothing.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIOwners {
 public:
  explicit VORNKvoPMIOwners(VORNKvoPMIAnnotationData& annotation) : annotation_(annotation) {}

  void AddOwnerPID(const VORNPersistentID& owner) { annotation_.AddOwnerPID(owner); }
  void AddSourcePID(const VORNPersistentID& source) { annotation_.AddSourcePID(source); }

 private:
  VORNKvoPMIAnnotationData& annotation_;
};
