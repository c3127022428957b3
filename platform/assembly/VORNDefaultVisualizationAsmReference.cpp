#include "platform/assembly/VORNDefaultVisualizationAsmReference.h"

VORNDefaultVisualizationAsmReference::~VORNDefaultVisualizationAsmReference() = default;
