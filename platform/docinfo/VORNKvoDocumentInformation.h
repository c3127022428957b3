#pragma once

#include <optional>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/docinfo/VORNKvoConfigurationIter.h>

// The descriptive information of one document: dates, names, units, tolerance
// and configurations. Every field is optional; a new record has none.
//
// A record is a value: copies are independent. It may live on the stack; a
// generator that keeps one holds its own copy. Each bool getter returns false and
// leaves its out-parameter unchanged when the field is not set.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoDocumentInformation : public VORNUseCounted {
 public:
  VORNKvoDocumentInformation();
  VORNKvoDocumentInformation(const VORNKvoDocumentInformation& other);
  VORNKvoDocumentInformation& operator=(const VORNKvoDocumentInformation& other);
  ~VORNKvoDocumentInformation() override;

  bool GetModificationDate(VORNString& value) const { return GetText(kModificationDate, value); }
  bool GetFileName(VORNString& value) const { return GetText(kFileName, value); }
  bool GetAuthor(VORNString& value) const { return GetText(kAuthor, value); }
  bool GetOrganization(VORNString& value) const { return GetText(kOrganization, value); }
  bool GetSourceSystem(VORNString& value) const { return GetText(kSourceSystem, value); }
  bool GetVersion(VORNString& value) const { return GetText(kVersion, value); }
  bool GetUnits(VORNString& value) const { return GetText(kUnits, value); }
  bool GetComment(VORNString& value) const { return GetText(kComment, value); }
  bool GetTolerance(double& value) const;
  bool GetDocumentType(VORNString& value) const { return GetText(kDocumentType, value); }
  bool GetFormatType(VORNString& value) const { return GetText(kFormatType, value); }
  bool GetActiveConfiguration(VORNString& value) const {
    return GetText(kActiveConfiguration, value);
  }
  // A new iterator over the configuration names, which the caller deletes; null
  // when the record has no configuration list (an empty list still hands one out).
  VORNKvoConfigurationIter* GetConfigurationIterator() const;

  void SetModificationDate(const VORNString& value) { SetText(kModificationDate, value); }
  void SetFileName(const VORNString& value) { SetText(kFileName, value); }
  void SetAuthor(const VORNString& value) { SetText(kAuthor, value); }
  void SetOrganization(const VORNString& value) { SetText(kOrganization, value); }
  void SetSourceSystem(const VORNString& value) { SetText(kSourceSystem, value); }
  void SetVersion(const VORNString& value) { SetText(kVersion, value); }
  void SetUnits(const VORNString& value) { SetText(kUnits, value); }
  void SetComment(const VORNString& value) { SetText(kComment, value); }
  void SetTolerance(double value) { tolerance_ = value; }
  void SetDocumentType(const VORNString& value) { SetText(kDocumentType, value); }
  void SetFormatType(const VORNString& value) { SetText(kFormatType, value); }
  void SetActiveConfiguration(const VORNString& value) { SetText(kActiveConfiguration, value); }

  // Appends a configuration name, creating the list when there is none.
  void AddConfiguration(const VORNString& name);
  // Gives the record a configuration list, possibly empty, replacing any earlier one.
  void SetConfigurations(std::vector<VORNString> names);
  // Removes the configuration list: GetConfigurationIterator then yields null.
  void RemoveConfigurations();
  bool HasConfigurations() const { return configurations_.has_value(); }

 private:
  // The text fields, in the order a document lists them.
  enum TextField {
    kModificationDate,
    kFileName,
    kAuthor,
    kOrganization,
    kSourceSystem,
    kVersion,
    kUnits,
    kComment,
    kDocumentType,
    kFormatType,
    kActiveConfiguration,
    kTextFieldCount
  };

  bool GetText(TextField field, VORNString& value) const;
  void SetText(TextField field, const VORNString& value) { texts_[field] = value; }

  std::optional<VORNString> texts_[kTextFieldCount];
  std::optional<double> tolerance_;
  std::optional<std::vector<VORNString>> configurations_;
};
