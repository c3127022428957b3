/*
 * Loads the bytes as a policy exchange document, restores a policy from it and generates a second
 * document from that policy.
 */
#include "fuzz/harness/FuzzHarnesses.h"

#include <kvoxml/platform/policy/VORNKvoPolicyExchange.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/policy/NUVXmlGeneratorPolicyExchange.h>
#include <kvoxml/policy/NUVXmlRestoratorPolicyExchange.h>

int FuzzPolicyExchangeReader(const std::uint8_t* data, std::size_t size) {
  NUVXmlDocReader reader;
  if (reader.InitializeFromMemory(data, size).IsFailure()) return 0;
  VORNKvoPolicyExchange policy;
  NUVXmlRestoratorPolicyExchange restorator(policy);
  // The result is ignored, so a policy restored only in part is written back as well.
  reader.Restore(restorator);
  NUVXmlDocWriter writer;
  if (writer.Initialize("PolicyExchange", true).IsFailure()) return 0;
  NUVXmlGeneratorPolicyExchange generator(policy);
  writer.Generate(generator);
  (void)writer.SaveToString();
  return 0;
}
