#include "platform/system/desktop_system_info.h"
#include "platform/system/registry.h"

namespace vorpeth {

std::unique_ptr<Registry> MakeSystemRegistry() {
  auto registry = std::make_unique<MemoryRegistry>();
  FillDesktopSystemInfo(*registry);
  return registry;
}

}  // namespace vorpeth
