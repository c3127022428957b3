#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include <kvoxml/platform/assembly/VORNKvoInputPSInstanceImpl.h>
#include <kvoxml/platform/assembly/VORNKvoInputPSReferenceImpl.h>
#include <kvoxml/platform/assembly/VORNKvoPSReferenceMiscDataImpl.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// The implementation behind a VORNKvoInputProductStructure: it owns every
// reference and instance of the structure. Handles to references and instances
// keep it alive, so they stay valid after the structure handle is gone.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoInputProductStructureImpl : public VORNUseCounted {
 public:
  explicit VORNKvoInputProductStructureImpl(const VORNString& productName)
      : productName_(productName) {}

  VORNString GetProductConfigurationName() const { return configurationName_; }
  void SetProductConfigurationName(const VORNString& name) { configurationName_ = name; }

  // Copies the root product's misc data into miscData; false, miscData unchanged,
  // when the product has none.
  bool GetMiscData(VORNKvoPSReferenceMiscDataImpl& miscData) const;
  // Takes a use of miscData (made with new); null removes it.
  void SetMiscData(VORNKvoPSReferenceMiscDataImpl* miscData) { rootMiscData_.Reset(miscData); }

  const VORNString& GetProductName() const { return productName_; }
  void SetProductName(const VORNString& name) { productName_ = name; }
  const std::optional<VORNString>& GetPID() const { return pid_; }
  void SetPID(const VORNString& pid) { pid_ = pid; }

  // A new reference with the next unique identifier (1, 2, ... in creation order).
  VORNKvoInputPSReferenceImpl* AddReference(bool isPart, const VORNString& name);
  int GetReferencesCount() const { return static_cast<int>(references_.size()); }
  VORNKvoInputPSReferenceImpl* GetReference(int index);

  VORNKvoInputPSInstanceImpl* AddRootInstance(const VORNString& name,
                                              VORNKvoInputPSReferenceImpl* reference);
  int GetRootInstancesCount() const { return static_cast<int>(rootInstances_.size()); }
  VORNKvoInputPSInstanceImpl* GetRootInstance(int index);

  // The first reference, in creation order, whose identifier is pid; null when none.
  VORNKvoInputPSReferenceImpl* FindReferenceByPID(const VORNString& pid);
  // Sets a reference's identifier and keeps the lookup above up to date.
  void SetReferencePID(VORNKvoInputPSReferenceImpl& reference, const VORNString& pid);

 protected:
  ~VORNKvoInputProductStructureImpl() override;

 private:
  VORNString productName_;
  VORNString configurationName_;
  std::optional<VORNString> pid_;
  VORNUseCountedHolder<VORNKvoPSReferenceMiscDataImpl> rootMiscData_;
  // Deques keep every reference and instance at its address while more are added.
  std::deque<VORNKvoInputPSReferenceImpl> references_;
  std::deque<VORNKvoInputPSInstanceImpl> rootInstances_;
  // Built on the first lookup after an identifier changed.
  std::unordered_map<VORNString, VORNKvoInputPSReferenceImpl*> byPID_;
  bool byPIDStale_ = true;
};
