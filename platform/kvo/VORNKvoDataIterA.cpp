/*
 * Defines the iterator base's virtual destructor out of line, in one place.
 */
#include <kvoxml/platform/kvo/VORNKvoDataIterA.h>

VORNKvoDataIterA::~VORNKvoDataIterA() = default;
