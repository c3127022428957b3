/*
 * Anchors the reference's protected virtual destructor in one translation unit.
 */
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReference.h>

VORNDefaultVisualizationAsmReference::~VORNDefaultVisualizationAsmReference() = default;
