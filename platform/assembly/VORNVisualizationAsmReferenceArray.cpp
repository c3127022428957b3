#include "platform/assembly/VORNVisualizationAsmReferenceArray.h"

VORNVisualizationAsmReferenceArray::~VORNVisualizationAsmReferenceArray() = default;
