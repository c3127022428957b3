#pragma once

#include <string>

#include "platform/base/KvoxmlExport.h"

// Process-wide services of the base library.
class KVOXML_EXPORT VORNZelSystem {
 public:
  enum SystemType { kSystemUnknown = 0, kSystemWindows = 1, kSystemLinux = 2, kSystemMac = 3 };

  // Puts the host's numeric locale back in force: the locale named by
  // hostNumericLocale (as setlocale reported it before the library changed it),
  // or the locale of the environment when none is given.
  static void RefreshLocale(const char* hostNumericLocale = nullptr);

  // The kind of system the library runs on; SetSystemType overrides it (tests and
  // callers that write documents for another system).
  static SystemType GetSystemType();
  static void SetSystemType(SystemType type);
};
