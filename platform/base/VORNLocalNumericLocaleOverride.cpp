#include <clocale>

#include <kvoxml/platform/base/VORNLocalNumericLocaleOverride.h>

VORNLocalNumericLocaleOverride::VORNLocalNumericLocaleOverride() {
  const char* current = std::setlocale(LC_NUMERIC, nullptr);
  saved_ = current ? current : "C";
  std::setlocale(LC_NUMERIC, "C");
}

VORNLocalNumericLocaleOverride::~VORNLocalNumericLocaleOverride() {
  std::setlocale(LC_NUMERIC, saved_.c_str());
}
