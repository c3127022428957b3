#include <clocale>

#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/platform/base/VORNZelSystem.h>

NUVXmlLocaleBracket::NUVXmlLocaleBracket() {
  const char* current = std::setlocale(LC_NUMERIC, nullptr);
  host_ = current ? current : "C";
  std::setlocale(LC_NUMERIC, "C");
}

NUVXmlLocaleBracket::~NUVXmlLocaleBracket() { VORNZelSystem::RefreshLocale(host_.c_str()); }
