#include "platform/assembly/NUVTkCompatError.h"

NUVTkCompatError::~NUVTkCompatError() = default;
