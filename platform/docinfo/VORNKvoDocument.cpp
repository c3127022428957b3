/*
 * Defines the virtual destructor, so a derived document can be deleted through this base.
 */
#include <kvoxml/platform/docinfo/VORNKvoDocument.h>

VORNKvoDocument::~VORNKvoDocument() = default;
