/*
 * Looks up the setter for a material property name in the ForEach list, giving null for null
 * input.
 */
#include <cstring>

#include <kvoxml/misc/NUVXmlMiscMaterialProperties.h>

NUVXmlMiscMaterialProperties::Setter NUVXmlMiscMaterialProperties::SetterOf(const char* kind) {
  Setter found = nullptr;
  if (!kind) return found;
  ForEach([&](const char* name, auto, Setter set) {
    if (!found && std::strcmp(kind, name) == 0) found = set;
  });
  return found;
}
