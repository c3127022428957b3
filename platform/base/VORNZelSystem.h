#pragma once

#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>

// Process-wide services of the base library.
class KVOXML_EXPORT VORNZelSystem {
 public:
  // The kind of modeling system the translating process runs with.
  enum SystemType { kSystemUnknown = 0, kSystemRuxo = 1, kSystemNuv = 2, kSystemParasolid = 3 };

  // Puts the host's numeric locale back in force: the locale named by
  // hostNumericLocale (as setlocale reported it before the library changed it),
  // or the locale of the environment when none is given.
  static void RefreshLocale(const char* hostNumericLocale = nullptr);

  // The kind of modeling system, kSystemNuv unless SetSystemType chose another (the
  // translating process sets it; tests choose one).
  static SystemType GetSystemType();
  static void SetSystemType(SystemType type);
};
