#include <locale.h>

#include <atomic>

#include <kvoxml/platform/base/VORNZelSystem.h>

namespace {

std::atomic<int> g_systemType{VORNZelSystem::kSystemNuv};

// The locale object that the innermost switch of this thread installed, or null.
thread_local locale_t t_switched = nullptr;

}  // namespace

VORNZelSystem::NumericLocaleState VORNZelSystem::UseCNumericLocale() {
  NumericLocaleState state;
  state.unchanged = true;
  const locale_t current = ::uselocale(static_cast<locale_t>(0));
  if (t_switched && current == t_switched) return state;
  // A copy of the thread's locale with only its numeric category made "C"; the
  // copy is needed because newlocale consumes the base it is given.
  const locale_t base = ::duplocale(current);
  if (base == static_cast<locale_t>(0)) return state;
  const locale_t numericC = ::newlocale(LC_NUMERIC_MASK, "C", base);
  if (numericC == static_cast<locale_t>(0)) {
    ::freelocale(base);
    return state;
  }
  ::uselocale(numericC);
  state.unchanged = false;
  state.host = current;
  state.installed = numericC;
  state.outer = t_switched;
  t_switched = numericC;
  return state;
}

void VORNZelSystem::RefreshLocale(const NumericLocaleState& state) {
  if (state.unchanged) return;
  if (!state.installed) {
    ::uselocale(LC_GLOBAL_LOCALE);
    return;
  }
  ::uselocale(static_cast<locale_t>(state.host));
  ::freelocale(static_cast<locale_t>(state.installed));
  t_switched = static_cast<locale_t>(state.outer);
}

void VORNZelSystem::RefreshLocale() { RefreshLocale(NumericLocaleState()); }

VORNZelSystem::SystemType VORNZelSystem::GetSystemType() {
  return static_cast<SystemType>(g_systemType.load(std::memory_order_relaxed));
}

void VORNZelSystem::SetSystemType(SystemType type) {
  g_systemType.store(type, std::memory_order_relaxed);
}
