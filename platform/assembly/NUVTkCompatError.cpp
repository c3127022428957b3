/*
 * Anchors the frame error's virtual destructor in one translation unit.
 */
#include <kvoxml/platform/assembly/NUVTkCompatError.h>

NUVTkCompatError::~NUVTkCompatError() = default;
