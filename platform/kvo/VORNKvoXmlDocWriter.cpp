#include "platform/kvo/VORNKvoXmlDocWriter.h"

VORNKvoXmlDocWriter::~VORNKvoXmlDocWriter() = default;
