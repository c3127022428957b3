/*
 * Defines the array's destructor; destroying items_ destroys the handles it stores.
 */
#include <kvoxml/platform/assembly/VORNVisualizationAsmReferenceArray.h>

VORNVisualizationAsmReferenceArray::~VORNVisualizationAsmReferenceArray() = default;
