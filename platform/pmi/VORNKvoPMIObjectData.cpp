/*
 * Defines the virtual destructor of the PMI objects' base class.
 */
#include <kvoxml/platform/pmi/VORNKvoPMIObjectData.h>

VORNKvoPMIObjectData::~VORNKvoPMIObjectData() = default;
