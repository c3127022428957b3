#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// The identifier of the model entity a face, edge or body was made from, as the
// text the source system gives it (the "mechanical" identifier).
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationEntityID : public VORNUseCounted {
 public:
  VORNDefaultVisualizationEntityID() = default;
  explicit VORNDefaultVisualizationEntityID(const VORNString& id) : id_(id) {}

  VORNResult SetStringEntityID(const VORNString& id) {
    id_ = id;
    return VORN_SUCCESS;
  }
  const VORNString& GetStringEntityID() const { return id_; }

 protected:
  ~VORNDefaultVisualizationEntityID() override = default;

 private:
  VORNString id_;
};

using VORNVisualizationEntityIDHandle = VORNUseCountedHolder<VORNDefaultVisualizationEntityID>;
