/*
 * Maps result codes to string literals, which callers must not free.
 */
#include <kvoxml/platform/base/VORNResult.h>

const char* VORNResult::GetCodeText(std::int32_t code) {
  switch (code) {
    case VORN_SUCCESS:
      return "success";
    case VORN_INCOMPLETE:
      return "incomplete";
    case VORN_NO_DATA:
      return "no data";
    case VORN_IO_ERROR:
      return "cannot read or write the file";
    case VORN_NOT_XML:
      return "not a complete XML document";
    case VORN_NO_MEMORY:
      return "out of memory";
    case VORN_NO_EXPORTER:
      return "no exporter";
    case VORN_NULL_ARGUMENT:
      return "null argument";
    default:
      // Callers must check for null before printing; a code added to the enum and kCodes needs its
      // own case above.
      return nullptr;
  }
}
