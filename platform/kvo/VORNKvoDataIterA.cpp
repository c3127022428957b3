#include "platform/kvo/VORNKvoDataIterA.h"

VORNKvoDataIterA::~VORNKvoDataIterA() = default;
