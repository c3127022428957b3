#include <atomic>
#include <clocale>

#include <kvoxml/platform/base/VORNZelSystem.h>

namespace {

std::atomic<int> g_systemType{VORNZelSystem::kSystemNuv};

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
