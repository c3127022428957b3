/*
 * Reads and writes a datum target's shape, texts and two positions as one group. SetInfo replaces
 * the whole group, so a caller changing one value must pass the others again; the label is kept
 * apart.
 */
#include <kvoxml/platform/pmi/VORNKvoPMIDatumTargetData.h>

namespace {

void CopyTriple(const float* from, float* to) {
  for (int i = 0; i < 3; ++i) to[i] = from ? from[i] : 0.0f;
}

}  // namespace

void VORNKvoPMIDatumTargetData::GetInfo(NUVPMIDatumTargetType& type, bool& hasDiameter,
                                        VORNString& upperText, VORNString& lowerText,
                                        float* position1, float* position2) const {
  type = type_;
  hasDiameter = hasDiameter_;
  upperText = upperText_;
  lowerText = lowerText_;
  // CopyTriple accepts a null source but not a null destination, hence the test here and none in
  // SetInfo.
  if (position1) CopyTriple(position1_, position1);
  if (position2) CopyTriple(position2_, position2);
}

void VORNKvoPMIDatumTargetData::SetInfo(NUVPMIDatumTargetType type, bool hasDiameter,
                                        const VORNString& upperText, const VORNString& lowerText,
                                        const float* position1, const float* position2) {
  type_ = type;
  hasDiameter_ = hasDiameter;
  upperText_ = upperText;
  lowerText_ = lowerText;
  CopyTriple(position1, position1_);
  CopyTriple(position2, position2_);
}
