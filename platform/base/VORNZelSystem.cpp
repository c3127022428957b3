#include "platform/base/VORNZelSystem.h"

#include <atomic>
#include <clocale>

namespace {

constexpr VORNZelSystem::SystemType NativeSystemType() {
#if defined(_WIN32)
  return VORNZelSystem::kSystemWindows;
#elif defined(__APPLE__)
  return VORNZelSystem::kSystemMac;
#elif defined(__linux__)
  return VORNZelSystem::kSystemLinux;
#else
  return VORNZelSystem::kSystemUnknown;
#endif
}

std::atomic<int> g_systemType{NativeSystemType()};

}  // namespace

void VORNZelSystem::RefreshLocale(const char* hostNumericLocale) {
  std::setlocale(LC_NUMERIC, hostNumericLocale ? hostNumericLocale : "");
}

VORNZelSystem::SystemType VORNZelSystem::GetSystemType() {
  return static_cast<SystemType>(g_systemType.load(std::memory_order_relaxed));
}

void VORNZelSystem::SetSystemType(SystemType type) {
  g_systemType.store(type, std::memory_order_relaxed);
}
