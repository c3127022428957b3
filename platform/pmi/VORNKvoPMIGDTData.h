#pragma once

#include <memory>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/pmi/NUVPMITypes.h>
#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIGDTRow.h>
#include <kvoxml/platform/pmi/VORNKvoPMIIter.h>
#include <kvoxml/platform/pmi/VORNKvoPMIText.h>

// A geometric tolerance: its type, the all-around flag, the texts around its frame
// and its rows, which it owns.
//
// Sources of the earlier, single-row kind describe a primary row and, for a
// composite tolerance, a second row through the calls marked "single-row form";
// they fill rows 0 and 1 of the same list.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIGDTData : public VORNKvoPMIAnnotationData {
 public:
  void GetToleranceInfo(NUVPMIToleranceType& type, bool& allAround) const {
    type = type_;
    allAround = allAround_;
  }
  // A note text given in place of the frame texts; empty when there is none.
  const VORNString& GetNoteText() const { return noteText_; }
  const VORNKvoPMIText& GetNote() const { return texts_; }
  VORNKvoPMIIter<VORNKvoPMIGDTRow> GetRows() const {
    return VORNKvoPMIIter<VORNKvoPMIGDTRow>(&rows_);
  }
  int GetGDTRowCount() const { return static_cast<int>(rows_.size()); }
  // Projected zone length and shift value of the single-row form (0 when not given).
  double GetProjectedZoneLength() const { return projectedZoneLength_; }
  double GetShiftValue() const { return shiftValue_; }
  bool IsComposite() const { return composite_; }

  void SetPMITexts(const VORNKvoPMIText& texts) { texts_ = texts; }
  void SetToleranceInfo(NUVPMIToleranceType type, bool allAround, const VORNString& noteText);
  // A reservation for count rows.
  void SetGDTRowCount(int count);
  // Replaces the rows by the count rows of rows, taking ownership of them, also
  // when it runs out of memory (null entries are kept as empty rows and skipped by
  // GetRows; the array stays the caller's).
  void SetGDTRow(int count, VORNKvoPMIGDTRow* const* rows);
  // Takes ownership of row (null is ignored) and appends it.
  void AddGDTRow(VORNKvoPMIGDTRow* row) {
    if (row) rows_.emplace_back(row);
  }

  // Single-row form: the primary row's values (row 0, made when missing).
  void SetToleranceInfo(NUVPMIToleranceType type, NUVPMIToleranceValueType valueType, double value,
                        double refinement, double rateUnit1, double rateUnit2,
                        double projectedZoneLength, double shiftValue, bool allAround,
                        const VORNString& noteText);
  // Single-row form: the two modifiers of the primary row (kPMIModifierNone: none).
  void SetModifiers(const NUVPMIToleranceModifier* modifiers, double projectedZoneLength,
                    double shiftValue);
  // Single-row form: a new, empty frame of the primary row (composite false) or of
  // the composite row (composite true).
  VORNKvoPMIGDTRefFrameData& GetNewGDTRefFrame(bool composite);
  // Single-row form: makes the tolerance composite (the second row exists).
  void SetComposite(bool composite);
  void SetCompositeToleranceInfo(NUVPMIToleranceValueType valueType, double value, double rateUnit1,
                                 double rateUnit2);
  void SetCompositeModifier(NUVPMIToleranceModifier modifier);

 private:
  VORNKvoPMIGDTRow& Row(int index);

  NUVPMIToleranceType type_ = kPMIToleranceUnknown;
  bool allAround_ = false;
  VORNString noteText_;
  VORNKvoPMIText texts_;
  std::vector<std::unique_ptr<VORNKvoPMIGDTRow>> rows_;
  double projectedZoneLength_ = 0;
  double shiftValue_ = 0;
  bool composite_ = false;
};

using VORNKvoPMIGDT = VORNKvoPMIGDTData;
