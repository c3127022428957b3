#pragma once

#include <optional>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/entity/VORNKvoPersistentNameIter.h>
#include <kvoxml/platform/entity/VORNKvoString.h>
#include <kvoxml/platform/entity/VORNKvoTopologicalEntityColorInheritanceModeType.h>
#include <kvoxml/platform/entity/VORN_Attribute_Line_Font.h>

// What the inspector document holds for one entity: its identifier and a few
// optional values. Each getter returns false, leaving its argument untouched, for
// a value that was never given.
class KVOXML_EXPORT VORNKvoTopologicalEntityInspectorData {
 public:
  VORNKvoTopologicalEntityInspectorData() = default;

  // A default-constructed VORNPersistentID until SetPersistentID.
  const VORNPersistentID& GetPersistentID() const { return id_; }
  bool GetName(VORNString& name) const;
  bool GetAlias(VORNString& alias) const;
  bool GetIsHidden(bool& hidden) const;
  bool GetLineType(VORN_Attribute_Line_Font& lineType) const;
  bool GetLineThickness(double& thickness) const;
  bool GetSheetMetalThickness(double& thickness) const;
  bool GetColorInheritanceFlag(VORNKvoTopologicalEntityColorInheritanceModeType& mode) const;
  // The persistent names, in the order added; valid while this record is unchanged.
  VORNKvoPersistentNameIter GetPersistentNameIterator() const {
    return VORNKvoPersistentNameIter(&persistentNames_);
  }

  void SetPersistentID(const VORNPersistentID& id) { id_ = id; }
  void SetName(const VORNString& name) { name_ = name; }
  void SetAlias(const VORNString& alias) { alias_ = alias; }
  void SetIsHidden(bool hidden) { hidden_ = hidden; }
  void SetLineType(VORN_Attribute_Line_Font lineType) { lineType_ = lineType; }
  void SetLineThickness(double thickness) { lineThickness_ = thickness; }
  void SetSheetMetalThickness(double thickness) { sheetMetalThickness_ = thickness; }
  void SetColorInheritanceFlag(VORNKvoTopologicalEntityColorInheritanceModeType mode) {
    colorInheritance_ = mode;
  }
  void AddPersistentName(const VORNString& name) { persistentNames_.emplace_back(name); }

 private:
  VORNPersistentID id_;
  std::optional<VORNString> name_;
  std::optional<VORNString> alias_;
  std::optional<bool> hidden_;
  std::optional<VORN_Attribute_Line_Font> lineType_;
  std::optional<double> lineThickness_;
  std::optional<double> sheetMetalThickness_;
  std::optional<VORNKvoTopologicalEntityColorInheritanceModeType> colorInheritance_;
  std::vector<VORNKvoString> persistentNames_;
};
