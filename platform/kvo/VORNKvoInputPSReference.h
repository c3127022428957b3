#pragma once

// The product-structure reference lives with the product structure of an assembly.
#include "platform/assembly/VORNKvoInputPSReference.h"
