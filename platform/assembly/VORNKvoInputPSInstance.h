#pragma once

#include <kvoxml/platform/assembly/VORNKvoInputPSInstanceImpl.h>
#include <kvoxml/platform/assembly/VORNKvoInputProductStructureImpl.h>
#include <kvoxml/platform/assembly/VORNKvoPSInstanceMiscDataImpl.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

class VORNKvoInputPSReference;

// A handle to one instance of a product structure: the placement of a reference
// (a part or a sub-assembly) in its parent, with its name, colour and visibility.
// Handles are cheap to copy and all copies refer to the same instance; a handle
// keeps its structure alive. Get an instance from AddRootInstance / AddInstance or
// GetRootInstance / GetInstance. An empty handle (default-constructed, or handed
// out for an index out of range) reads as an instance with nothing set and
// ignores every setter.
//
// Each bool getter returns false and leaves its out-parameters unchanged when the
// value is not set.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoInputPSInstance {
 public:
  VORNKvoInputPSInstance() = default;
  bool IsEmpty() const { return instance_ == nullptr; }

  VORNString GetInstanceName() const;
  void SetInstanceName(const VORNString& name);

  bool GetPersistentName(VORNString& name) const;
  void SetPersistentName(const VORNString& name);

  bool GetRGBColor(unsigned short& red, unsigned short& green, unsigned short& blue) const;
  void SetRGBColor(unsigned short red, unsigned short green, unsigned short blue);
  bool GetAlphaColor(unsigned short& alpha) const;
  void SetAlphaColor(unsigned short alpha);

  bool GetHidden(bool& hidden) const;
  void SetHidden(bool hidden);
  bool GetSuppressed(bool& suppressed) const;
  void SetSuppressed(bool suppressed);

  // The placement in the parent: matrix[i] is the i-th row of the 3 by 3 rotation,
  // translation the offset. A new instance has the identity and no offset; an
  // empty handle writes those too.
  void GetInstancePositionMatrix(double (*const matrix)[3], double* const translation) const;
  void SetInstancePositionMatrix(const double (*matrix)[3], const double* translation);

  // The instance's misc data, or null. The instance keeps its use; callers do not
  // release what they get.
  VORNKvoPSInstanceMiscDataImpl* GetMiscDataImpl() const;
  // Takes a use of miscData (made with new); null removes it.
  void SetMiscDataImpl(VORNKvoPSInstanceMiscDataImpl* miscData);

  // The reference this instance places; empty for an empty handle.
  VORNKvoInputPSReference GetReference() const;

 private:
  friend class VORNKvoInputPSReference;
  friend class VORNKvoInputProductStructure;
  VORNKvoInputPSInstance(VORNKvoInputProductStructureImpl* structure,
                         VORNKvoInputPSInstanceImpl* instance);

  VORNUseCountedHolder<VORNKvoInputProductStructureImpl> structure_;
  VORNKvoInputPSInstanceImpl* instance_ = nullptr;
};

#include <kvoxml/platform/assembly/VORNKvoInputPSReference.h>
