/*
 * Defines the destructor, which has only the base's information to release.
 */
#include <kvoxml/platform/docinfo/VORNKvoPartDocument.h>

VORNKvoPartDocument::~VORNKvoPartDocument() = default;
