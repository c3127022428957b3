#include "platform/kvo/VORNKvoXmlDocReader.h"

VORNKvoXmlDocReader::~VORNKvoXmlDocReader() = default;
