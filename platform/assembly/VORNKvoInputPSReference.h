#pragma once

#include <kvoxml/platform/assembly/VORNKvoInputPSReferenceImpl.h>
#include <kvoxml/platform/assembly/VORNKvoInputProductStructureImpl.h>
#include <kvoxml/platform/assembly/VORNKvoPSReferenceMiscDataImpl.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/docinfo/VORNKvoPartDocument.h>

class VORNDefaultVisualizationExporter;
class VORNKvoInputPSInstance;

// A handle to one reference of a product structure: a part, or a sub-assembly
// that holds instances of further references. One reference may be placed by many
// instances. Handles are cheap to copy and all copies refer to the same reference;
// a handle keeps its structure alive. Get references from the structure's
// AddPartReference / AddSubAssemblyReference, or from an instance's GetReference.
//
// An empty handle (default-constructed, or from a failed lookup) reads as a
// sub-assembly without name, identifier or instances, with unique identifier 0,
// and ignores every setter.
//
// The handle is use-counted so that a writer can keep one in a
// VORNUseCountedHolder; writers keep their own copy (new VORNKvoInputPSReference
// (other)), so a caller may pass the address of a handle on its stack.
//
// Every value is optional for the writers. The PID links the reference to its part
// visualization in the assembly visualization document: without one the
// reference is written without a name.
class KVOXML_EXPORT VORNKvoInputPSReference : public VORNUseCounted {
 public:
  VORNKvoInputPSReference() = default;
  // A part reference known only by its name (as the PMI of a part names the
  // assembly reference it belongs to), in a structure of its own.
  explicit VORNKvoInputPSReference(const VORNString& name);
  VORNKvoInputPSReference(const VORNKvoInputPSReference& other);
  VORNKvoInputPSReference& operator=(const VORNKvoInputPSReference& other);
  ~VORNKvoInputPSReference() override;

  bool IsEmpty() const { return reference_ == nullptr; }
  // True for a part, false for a sub-assembly; fixed when the reference is made.
  bool IsPart() const;
  // Unique within its structure (1, 2, ... in creation order); 0 for an empty handle.
  unsigned int GetUniqueID() const;

  VORNString GetReferenceName() const;
  void SetReferenceName(const VORNString& name);

  // The identifier that links the reference to data kept elsewhere (for instance
  // its visualization); false, pid unchanged, when none is set.
  bool GetPID(VORNString& pid) const;
  void SetPID(const VORNString& pid);

  // A copy of the reference's document (no information set by default).
  VORNKvoPartDocument GetDocument() const;
  void SetDocument(const VORNKvoPartDocument& document);

  // The reference's misc data, or null; the reference keeps its use.
  VORNKvoPSReferenceMiscDataImpl* GetMiscDataImpl() const;
  // Takes a use of miscData (made with new); null removes it.
  void SetMiscDataImpl(VORNKvoPSReferenceMiscDataImpl* miscData);

  // The reference's part visualization: a copy of visualization (which shares the
  // scene graph, views and captures). GetVisualization returns false, leaving
  // visualization unchanged, when none was set.
  void SetVisualization(const VORNDefaultVisualizationExporter& visualization);
  bool GetVisualization(VORNDefaultVisualizationExporter& visualization) const;

  // The instances of a sub-assembly, in the order they were added; none for a part.
  int GetInstancesCount() const;
  // The instance at index; an empty handle when index is out of range.
  VORNKvoInputPSInstance GetInstance(int index) const;
  // Places reference in this sub-assembly as a new last instance and hands it back.
  // The structure does not look for cycles (a sub-assembly placed inside itself,
  // directly or through others); its writers guard against them. Hands back an
  // empty handle, adding nothing, when this reference is a part or empty, or when
  // reference is empty or belongs to another structure.
  VORNKvoInputPSInstance AddInstance(const VORNString& name,
                                     const VORNKvoInputPSReference& reference);

 private:
  friend class VORNKvoInputPSInstance;
  friend class VORNKvoInputProductStructure;
  VORNKvoInputPSReference(VORNKvoInputProductStructureImpl* structure,
                          VORNKvoInputPSReferenceImpl* reference);

  VORNUseCountedHolder<VORNKvoInputProductStructureImpl> structure_;
  VORNKvoInputPSReferenceImpl* reference_ = nullptr;
};

#include <kvoxml/platform/assembly/VORNKvoInputPSInstance.h>
