#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORN4x4Matrix.h>
#include <kvoxml/platform/base/VORNDynamicArray.h>
#include <kvoxml/platform/base/VORNPair.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDocument.h>
#include <kvoxml/platform/viz/VORNRepresentation.h>

// The exporter that receives the names and placements of an assembly visualization
// document: the names of its references, and its instances (name and placement),
// once in document order and once grouped by the reference they instantiate. A
// reader calls BeginRestore, then the setters, then EndRestore; the default
// implementations keep copies of what they are handed for the getters. Subclasses
// may override each step; a reader does not look at the results.
//
// The reader fills it; no writer reads it.
class KVOXML_EXPORT VORNDefaultReferenceNameAssemblyExporter : public VORNRepresentation {
 public:
  // An instance: its name and its placement in its parent.
  using InstanceEntry = VORNPair<VORNString, VORN4x4Matrix>;
  using InstanceList = VORNDynamicArray<InstanceEntry>;
  // The instances that follow one another in the document for one reference name.
  using ReferenceGroup = VORNPair<VORNString, InstanceList>;
  using ReferenceGroups = VORNDynamicArray<ReferenceGroup>;
  using NameList = VORNDynamicArray<VORNString>;

  // Shares document, which may be null.
  explicit VORNDefaultReferenceNameAssemblyExporter(VORNDocument* document = nullptr)
      : VORNRepresentation(document) {}
  ~VORNDefaultReferenceNameAssemblyExporter() override;

  // Starts a restoration of the main element mainElementName: forgets what an
  // earlier one handed over and marks the exporter as restoring.
  virtual VORNResult BeginRestore(const VORNString& mainElementName);
  virtual VORNResult SetAsmReferenceNames(const NameList& names);
  virtual VORNResult SetAsmReferenceInstances(const ReferenceGroups& groups);
  virtual VORNResult SetAsmInstances(const InstanceList& instances);
  // Ends the restoration.
  virtual VORNResult EndRestore();

  // The main element name given to the last BeginRestore; empty before.
  const VORNString& GetMainElementName() const { return mainElementName_; }
  // True between BeginRestore and EndRestore.
  bool IsRestoring() const { return restoring_; }
  // What the last restoration handed over; empty when it handed nothing.
  const NameList& GetAsmReferenceNames() const { return names_; }
  const ReferenceGroups& GetAsmReferenceInstances() const { return groups_; }
  const InstanceList& GetAsmInstances() const { return instances_; }

 private:
  VORNString mainElementName_;
  bool restoring_ = false;
  NameList names_;
  ReferenceGroups groups_;
  InstanceList instances_;
};
