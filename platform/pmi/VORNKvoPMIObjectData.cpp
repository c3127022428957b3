#include "platform/pmi/VORNKvoPMIObjectData.h"

VORNKvoPMIObjectData::~VORNKvoPMIObjectData() = default;
