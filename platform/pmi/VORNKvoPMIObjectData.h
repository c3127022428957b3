#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>

// What every PMI object (view, capture, annotation) carries: a name, a hidden flag
// and an identifier text by which captures and datum references name it.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIObjectData {
 public:
  VORNKvoPMIObjectData() = default;
  virtual ~VORNKvoPMIObjectData();
  VORNKvoPMIObjectData(const VORNKvoPMIObjectData&) = delete;
  VORNKvoPMIObjectData& operator=(const VORNKvoPMIObjectData&) = delete;

  const VORNString& GetName() const { return name_; }
  // A second name that some sources give; the documents do not carry it.
  const VORNString& GetSecondName() const { return secondName_; }
  bool IsHidden() const { return hidden_; }
  const VORNString& GetID() const { return id_; }

  void SetName(const VORNString& name, const VORNString& secondName = VORNString()) {
    name_ = name;
    secondName_ = secondName;
  }
  void SetHiddenFlag(bool hidden) { hidden_ = hidden; }
  void SetID(const VORNString& id) { id_ = id; }

 private:
  VORNString name_;
  VORNString secondName_;
  bool hidden_ = false;
  VORNString id_;
};
