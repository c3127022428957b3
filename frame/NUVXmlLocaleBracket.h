#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNZelSystem.h>

// The numeric locale bracket around every top-level Generate and Restore: makes
// "C" the numeric locale of the calling thread on construction and puts the
// thread's own locale back (VORNZelSystem::RefreshLocale) when it goes out of
// scope, on every way out. Only the calling thread is affected, so separate
// documents may be written and read on separate threads at once, and a host
// thread formatting numbers meanwhile keeps its locale. Brackets nest.
class KVOXML_EXPORT NUVXmlLocaleBracket {
 public:
  NUVXmlLocaleBracket();
  ~NUVXmlLocaleBracket();
  NUVXmlLocaleBracket(const NUVXmlLocaleBracket&) = delete;
  NUVXmlLocaleBracket& operator=(const NUVXmlLocaleBracket&) = delete;

 private:
  VORNZelSystem::NumericLocaleState host_;
};
