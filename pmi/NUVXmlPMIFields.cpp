/*
 * Defines the two name tables; readers and writers address texts by position, so reordering
 * entries moves texts between fields.
 */
#include <kvoxml/pmi/NUVXmlPMIFields.h>

using S = VORNKvoPMIStrings;

const char* const NUVXmlPMIFields::kDimensionTexts[kDimensionTextCount] = {
    S::Prefix, S::Suffix, S::Before, S::After, S::Upper, S::Lower, S::HoleCalloutDim, S::Below};

const char* const NUVXmlPMIFields::kToleranceTexts[VORNKvoPMIText::kSlotCount] = {
    S::Prefix, S::Suffix, S::Before, S::After, S::Upper, S::Lower, S::Below};
