/*
 * Defines the abstract reader's destructor, which derived readers' destructors call.
 */
#include <kvoxml/platform/kvo/VORNKvoXmlDocReader.h>

VORNKvoXmlDocReader::~VORNKvoXmlDocReader() = default;
