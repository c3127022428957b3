#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNResult.h"
#include "platform/base/VORNString.h"
#include "platform/base/VORNUseCounted.h"
#include "platform/base/VORNUseCountedHolder.h"

// The identifier of the model entity a face, edge or body was made from, as the
// text the source system gives it (the "mechanical" identifier).
class KVOXML_EXPORT VORNDefaultVisualizationEntityID : public VORNUseCounted {
 public:
  VORNDefaultVisualizationEntityID() = default;
  explicit VORNDefaultVisualizationEntityID(const VORNString& id) : id_(id) {}

  VORNResult SetStringEntityID(const VORNString& id) {
    id_ = id;
    return VORN_SUCCESS;
  }
  const VORNString& GetStringEntityID() const { return id_; }

 private:
  VORNString id_;
};

using VORNVisualizationEntityIDHandle = VORNUseCountedHolder<VORNDefaultVisualizationEntityID>;
