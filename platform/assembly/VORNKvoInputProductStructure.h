#pragma once

#include <kvoxml/platform/assembly/VORNKvoInputPSInstance.h>
#include <kvoxml/platform/assembly/VORNKvoInputPSReference.h>
#include <kvoxml/platform/assembly/VORNKvoInputProductStructureImpl.h>
#include <kvoxml/platform/assembly/VORNKvoPSReferenceMiscDataImpl.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

class VORNVisualizationAsmReferenceArray;

// The product structure of an assembly: the product (its name, configuration and
// identifier), the references it is built from (parts and sub-assemblies) and the
// instances that place them, starting from the product's root instances.
//
// Build one by filling it:
//
//   VORNKvoInputProductStructure product(L"Pump");
//   VORNKvoInputPSReference bolt = product.AddPartReference(L"Bolt");
//   VORNKvoInputPSReference frame = product.AddSubAssemblyReference(L"Frame");
//   frame.AddInstance(L"Bolt.1", bolt);
//   product.AddRootInstance(L"Frame.1", frame).SetHidden(false);
//
// The structure is a handle to its implementation: copies share it, and handles to
// its references and instances keep it alive. A default-constructed structure has
// no implementation; it reads as an empty product and ignores every setter.
//
// The handle is use-counted so that a writer can keep one in a
// VORNUseCountedHolder; writers keep their own copy (new
// VORNKvoInputProductStructure(other)), so a caller may pass the address of a
// structure on its stack.
//
// The writers need a structure with an implementation (one made with a product
// name); with a default-constructed one they return VORN_NO_DATA. The assembly
// visualization writer places the instances of references that are not parts
// only, and names each reference by looking its PID up here.
class KVOXML_EXPORT VORNKvoInputProductStructure : public VORNUseCounted {
 public:
  // A structure without implementation.
  VORNKvoInputProductStructure() = default;
  // A new, empty product named productName.
  explicit VORNKvoInputProductStructure(const VORNString& productName);
  VORNKvoInputProductStructure(const VORNKvoInputProductStructure& other);
  VORNKvoInputProductStructure& operator=(const VORNKvoInputProductStructure& other);
  ~VORNKvoInputProductStructure() override;

  VORNString GetProductName() const;
  void SetProductName(const VORNString& name);
  VORNString GetProductConfigurationName() const;
  void SetProductConfigurationName(const VORNString& name);
  // The product's own identifier; false, pid unchanged, when none is set.
  bool GetPID(VORNString& pid) const;
  void SetPID(const VORNString& pid);
  // The root product's misc data: takes a use of miscData (made with new); null
  // removes it.
  void SetMiscDataImpl(VORNKvoPSReferenceMiscDataImpl* miscData);

  // New references of the structure, not yet placed anywhere. Each gets the next
  // unique identifier. Empty handles when the structure has no implementation.
  VORNKvoInputPSReference AddPartReference(const VORNString& name);
  VORNKvoInputPSReference AddSubAssemblyReference(const VORNString& name);
  // Every reference of the structure, in creation order.
  int GetReferencesCount() const;
  VORNKvoInputPSReference GetReference(int index) const;

  // Places reference at the top of the product as a new last root instance. An
  // empty handle, adding nothing, when the structure has no implementation or
  // reference is empty or belongs to another structure.
  VORNKvoInputPSInstance AddRootInstance(const VORNString& name,
                                         const VORNKvoInputPSReference& reference);
  int GetRootInstancesCount() const;
  // The root instance at index; an empty handle when index is out of range.
  VORNKvoInputPSInstance GetRootInstance(int index) const;

  // One assembly visualization reference per reference that has a part
  // visualization, in creation order, each carrying the reference's identifier
  // (empty when it has none) and name: what the assembly visualization writer is
  // given.
  // Include platform/assembly/VORNVisualizationAsmReferenceArray.h to use it.
  VORNUseCountedHolder<VORNVisualizationAsmReferenceArray> MakeVisualizationReferences() const;

  // The first reference, in creation order, whose identifier equals identifier
  // exactly. This is the modeler's lookup: it raises MOLError when no reference
  // carries the identifier (or the structure has no implementation), so call it
  // inside the modeler's error frame.
  VORNKvoInputPSReference FindExistingReferenceFor(const VORNString& identifier) const;

 private:
  // The implementation is for the writers that need what the handle does not
  // offer; null when the structure has none.
  friend class NUVXmlGeneratorMiscAsm;
  friend class NUVXmlGeneratorAsmDocumentInformation;
  friend class NUVXmlGeneratorVizAsm;
  VORNKvoInputProductStructureImpl* GetImpl() const { return impl_.GetImpl(); }

  VORNUseCountedHolder<VORNKvoInputProductStructureImpl> impl_;
};
