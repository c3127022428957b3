#pragma once

#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>

// The numeric locale bracket around every top-level Generate and Restore: switches
// the process-wide numeric locale to "C" on construction and puts the host's locale
// back (VORNZelSystem::RefreshLocale) when it goes out of scope, on every way out.
// Brackets nest: an inner one restores "C", the outer one the host's locale.
class KVOXML_EXPORT NUVXmlLocaleBracket {
 public:
  NUVXmlLocaleBracket();
  ~NUVXmlLocaleBracket();
  NUVXmlLocaleBracket(const NUVXmlLocaleBracket&) = delete;
  NUVXmlLocaleBracket& operator=(const NUVXmlLocaleBracket&) = delete;

 private:
  std::string host_;
};
