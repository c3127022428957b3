#include "platform/assembly/VORNVisualizationAsmReference.h"

VORNVisualizationAsmReference::~VORNVisualizationAsmReference() = default;
