#include "platform/docinfo/VORNKvoPartDocument.h"

VORNKvoPartDocument::~VORNKvoPartDocument() = default;
