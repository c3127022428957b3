#include "platform/base/VORNUseCounted.h"

VORNUseCounted::~VORNUseCounted() = default;
