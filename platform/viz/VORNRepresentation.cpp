#include "platform/viz/VORNRepresentation.h"

VORNRepresentation::~VORNRepresentation() = default;
