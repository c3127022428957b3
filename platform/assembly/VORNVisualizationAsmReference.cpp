/*
 * Defines the destructor of the abstract reference, which has no data of its own.
 */
#include <kvoxml/platform/assembly/VORNVisualizationAsmReference.h>

VORNVisualizationAsmReference::~VORNVisualizationAsmReference() = default;
