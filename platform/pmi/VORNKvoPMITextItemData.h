#pragma once

#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/pmi/NUVPMITypes.h>

// One text of a note with its font and colour. A plain record: fields that were
// not given stay zero, false or empty.
struct VORNKvoPMITextItemData {
  VORNString label;
  VORNString fontName;
  NUVPMIFont fontType = kPMIFontUnknown;
  bool fixedPitch = false;
  float height = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeThrough = false;
  bool overline = false;
  float ratio = 0;
  float slant = 0;
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 0;
};
