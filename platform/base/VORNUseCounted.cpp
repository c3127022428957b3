/*
 * Defines the virtual destructor that lets the delete in ReleaseUse destroy the whole derived
 * object.
 */
#include <kvoxml/platform/base/VORNUseCounted.h>

VORNUseCounted::~VORNUseCounted() = default;
