#include "platform/assembly/MOLError.h"

MOLError::~MOLError() = default;
