/*
 * The constructor keeps the state it replaced for the destructor, so nested overrides unwind in
 * reverse order.
 */
#include <kvoxml/platform/base/VORNLocalNumericLocaleOverride.h>

VORNLocalNumericLocaleOverride::VORNLocalNumericLocaleOverride()
    : saved_(VORNZelSystem::UseCNumericLocale()) {}

VORNLocalNumericLocaleOverride::~VORNLocalNumericLocaleOverride() {
  VORNZelSystem::RefreshLocale(saved_);
}
