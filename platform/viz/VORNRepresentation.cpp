/*
 * Keeps the virtual destructor's definition in one translation unit.
 */
#include <kvoxml/platform/viz/VORNRepresentation.h>

VORNRepresentation::~VORNRepresentation() = default;
