/*
 * Exits with 0 if 0.5 becomes the text "0.5", else 1.
 */
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>

int main() { return NUVXmlGeneratorA::AsString(0.5) == "0.5" ? 0 : 1; }
