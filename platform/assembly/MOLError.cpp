/*
 * Anchors the error class's virtual destructor in one translation unit.
 */
#include <kvoxml/platform/assembly/MOLError.h>

MOLError::~MOLError() = default;
