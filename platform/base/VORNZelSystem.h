#pragma once

#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>

// Process-wide services of the base library.
//
// The numeric locale services act on the calling thread only: they never change
// the locale of the process, so a host thread that formats numbers with its own
// locale is never disturbed by the library working on another thread.
class KVOXML_EXPORT VORNZelSystem {
 public:
  // The kind of modeling system the translating process runs with.
  enum SystemType { kSystemUnknown = 0, kSystemRuxo = 1, kSystemNuv = 2, kSystemParasolid = 3 };

  // What UseCNumericLocale found in force on the thread, so that RefreshLocale can
  // put it back. Opaque; a default-made state stands for "nothing was switched".
  struct NumericLocaleState {
    void* host = nullptr;       // the thread's locale before the switch
    void* installed = nullptr;  // the locale object the switch made, owned by the state
    void* outer = nullptr;      // the switch in force before this one, when nested
    bool unchanged = false;     // nothing was switched: nested, or out of memory
  };

  // Makes the calling thread's numeric locale "C" (its other categories stay as
  // they were) and returns what RefreshLocale needs to undo it. Nested calls on
  // one thread cost nothing: a thread already switched stays switched. When the
  // locale object cannot be made (out of memory) nothing is switched.
  static NumericLocaleState UseCNumericLocale();

  // Puts the host's numeric locale back in force on the calling thread: the one
  // state saved (state from UseCNumericLocale, each used once, in reverse order of
  // the switches), or, without a state, the process-wide locale. Never changes the
  // locale of the process or of other threads.
  static void RefreshLocale(const NumericLocaleState& state);
  static void RefreshLocale();

  // The kind of modeling system, kSystemNuv unless SetSystemType chose another (the
  // translating process sets it; tests choose one).
  static SystemType GetSystemType();
  static void SetSystemType(SystemType type);
};
