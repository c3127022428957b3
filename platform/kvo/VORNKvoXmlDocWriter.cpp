/*
 * Defines the abstract writer's destructor, which derived writers' destructors call.
 */
#include <kvoxml/platform/kvo/VORNKvoXmlDocWriter.h>

VORNKvoXmlDocWriter::~VORNKvoXmlDocWriter() = default;
