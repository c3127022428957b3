/*
 * Moves a dimension's optional parts between caller and record in whole groups: tolerances, fake
 * value, surrounding texts and dimension line. The setters overwrite their group without checking
 * it. Apart from the line, each group has its own presence test, which its getters apply before
 * they touch an output. The line has no such test, so GetDimensionLine hands out the defaults when
 * nothing was set.
 */
#include <kvoxml/platform/pmi/VORNKvoPMIDimensionData.h>

namespace {

// A null source gives (0, 0), which is what lets SetDimensionLines accept missing points. The
// target is not checked and must have room for two floats.
void CopyPair(const float* from, float* to) {
  to[0] = from ? from[0] : 0.0f;
  to[1] = from ? from[1] : 0.0f;
}

}  // namespace

bool VORNKvoPMIDimensionData::GetNumericalTolerances(double& upper, double& lower) const {
  if (!numericalTolerances_) return false;
  upper = upper_;
  lower = lower_;
  return true;
}

bool VORNKvoPMIDimensionData::GetAlphanumericalTolerances(VORNString& upper,
                                                          VORNString& lower) const {
  // One non-empty text is enough: with upper "+0.1" and an empty lower, the call succeeds and
  // lower comes back empty.
  if (textUpper_.IsEmpty() && textLower_.IsEmpty()) return false;
  upper = textUpper_;
  lower = textLower_;
  return true;
}

bool VORNKvoPMIDimensionData::GetFakeNumericalValue(double& value) const {
  if (!fake_ || fakeType_ != kPMIFakeNumerical) return false;
  value = fakeNumber_;
  return true;
}

bool VORNKvoPMIDimensionData::GetFakeAlphanumericalValue(VORNString& text) const {
  if (!fake_) return false;
  // The text alone decides for a numerical fake value: number 12.5 with text "12.5" succeeds here
  // and in GetFakeNumericalValue. An alphanumerical one succeeds even when its text is empty.
  if (fakeType_ != kPMIFakeAlphanumerical && fakeText_.IsEmpty()) return false;
  text = fakeText_;
  return true;
}

bool VORNKvoPMIDimensionData::GetTexts(VORNString* texts) const {
  if (!hasTexts_ || !texts) return false;
  // The caller's array must have room for eight strings.
  for (int i = 0; i < 8; ++i) texts[i] = texts_[i];
  return true;
}

void VORNKvoPMIDimensionData::GetDimensionLine(float* start, float* end,
                                               NUVPMIArrowSymbol& startArrow,
                                               NUVPMIArrowSymbol& endArrow, bool& reversed) const {
  if (start) CopyPair(lineStart_, start);
  if (end) CopyPair(lineEnd_, end);
  startArrow = startArrow_;
  endArrow = endArrow_;
  reversed = reversed_;
}

void VORNKvoPMIDimensionData::SetDimensionTolerances(double upper, double lower, bool numerical,
                                                     double precision, const VORNString& textUpper,
                                                     const VORNString& textLower) {
  numericalTolerances_ = numerical;
  upper_ = upper;
  lower_ = lower;
  // Kept whatever numerical says, since GetTolerancePrecisionValue returns it without testing the
  // flag.
  tolerancePrecision_ = precision;
  textUpper_ = textUpper;
  textLower_ = textLower;
}

void VORNKvoPMIDimensionData::SetDimensionFakeValue(bool flag, NUVPMIDimensionFakeType type,
                                                    const VORNString& text, double number) {
  fake_ = flag;
  // With flag false the text and number are still stored, but both getters test fake_ first and so
  // do not hand them out.
  fakeType_ = flag ? type : kPMIFakeNone;
  fakeText_ = text;
  fakeNumber_ = number;
}

void VORNKvoPMIDimensionData::SetDimensionTexts(const VORNString& prefix, const VORNString& suffix,
                                                const VORNString& before, const VORNString& after,
                                                const VORNString& upper, const VORNString& lower,
                                                const VORNString& holeCallout,
                                                const VORNString& below) {
  // Set even when all eight texts are empty, so GetTexts succeeds after this call.
  hasTexts_ = true;
  texts_[0] = prefix;
  texts_[1] = suffix;
  texts_[2] = before;
  texts_[3] = after;
  texts_[4] = upper;
  texts_[5] = lower;
  texts_[6] = holeCallout;
  texts_[7] = below;
}

void VORNKvoPMIDimensionData::SetDimensionLines(NUVPMIArrowSymbol startArrow, const float* start,
                                                NUVPMIArrowSymbol endArrow, const float* end,
                                                bool reversed, const float* extra1,
                                                const float* extra2, const float* extra3,
                                                const float* extra4) {
  startArrow_ = startArrow;
  CopyPair(start, lineStart_);
  endArrow_ = endArrow;
  CopyPair(end, lineEnd_);
  reversed_ = reversed;
  // The pairs are packed one after another, so extra3 lands in elements 4 and 5.
  CopyPair(extra1, lineExtra_);
  CopyPair(extra2, lineExtra_ + 2);
  CopyPair(extra3, lineExtra_ + 4);
  CopyPair(extra4, lineExtra_ + 6);
}
