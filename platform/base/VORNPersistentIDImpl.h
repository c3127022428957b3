#pragma once

#include <cstddef>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>

class VORNPersistentID;

// Identifier kinds as GetPIDType reports them.
enum VORNPIDType : int {
  kPIDNone = 0,
  kPIDUInt = 1,
  kPIDULongLong = 2,
  kPIDString = 3,
  kPIDStringSecondKind = 4,
  kPIDInstance = 5,
  kPIDParasolid = 6,
  // An identifier of no known kind: written with an empty "Undefined" value.
  kPIDUndefined = -1,
};

// The value behind a VORNPersistentID. Immutable once made; shared between copies.
// Each getter returns false, leaving its outputs unchanged, when the kind has no
// such value.
class KVOXML_EXPORT VORNPersistentIDImpl : public VORNUseCounted {
 public:
  virtual int GetPIDType() const = 0;
  virtual const char* GetDescription() const = 0;
  virtual bool GetPIDUInt(unsigned int& tag) const;
  virtual bool GetPIDULongLong(unsigned long long& tag) const;
  virtual bool GetPIDString(VORNString& text) const;
  virtual bool GetInstanceNamePID(VORNString& name, VORNPersistentID& nested) const;
  virtual bool GetParasolidPID(int& part, int& klass, int& identifier) const;

  virtual bool Equals(const VORNPersistentIDImpl& other) const = 0;
  virtual std::size_t Hash() const = 0;

 protected:
  ~VORNPersistentIDImpl() override;
};
