#include "platform/docinfo/VORNKvoDocument.h"

VORNKvoDocument::~VORNKvoDocument() = default;
