/*
 * Assembles a zone modifier's attribute name in the caller's buffer by three appends, each
 * starting at the offset the one before returned, then ends it with NUL.
 */
#include <cstring>

#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/pmi/NUVXmlPMIAttributeNames.h>
#include <kvoxml/pmi/VORNKvoPMIStrings.h>

namespace {

std::size_t Append(char* buffer, std::size_t used, const char* text) {
  // The byte kept back is for the terminator, so a full buffer gives room 0 and later pieces add
  // nothing.
  const std::size_t room = NUVXmlPMIAttributeNames::kBufferSize - 1 - used;
  std::size_t length = text ? std::strlen(text) : 0;
  if (length > room) length = room;
  if (length) std::memcpy(buffer + used, text, length);
  return used + length;
}

}  // namespace

const char* NUVXmlPMIAttributeNames::ZoneModifierName(char (&buffer)[kBufferSize], int k,
                                                      const char* suffix) {
  char number[NUVNumberText::kBufferSize];
  NUVNumberText::Format(number, k);
  std::size_t used = Append(buffer, 0, VORNKvoPMIStrings::ZoneModifier);
  used = Append(buffer, used, number);
  used = Append(buffer, used, suffix);
  buffer[used] = '\0';
  return buffer;
}
