/*
 * Saves a policy to an XML file and loads it back, behind two functions that report plain true or
 * false. Each runs its work as a lambda inside NUVXmlAllocationGuard, with false as the value
 * handed over for failure. The work opens a writer or reader first, and only if that succeeds
 * creates the generator or restorator for the "Policy" element. Both directions must name the same
 * root, "PolicyExchange".
 */
#include <kvoxml/platform/base/VORNZelSystem.h>
#include <kvoxml/platform/xml/NUVStringUtilities.h>
#include <kvoxml/platform/xml/NUVXmlAllocationGuard.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlDocumentInfo.h>
#include <kvoxml/platform/xml/NUVXmlVersion.h>
#include <kvoxml/policy/NUVXmlGeneratorPolicyExchange.h>
#include <kvoxml/policy/NUVXmlRestoratorPolicyExchange.h>
#include <kvoxml/policy/VORNKvoNuvPolicyExchangeXmlDoc.h>

namespace {

// The document title names the kind of modeling system the process runs with.
const char* DocumentTitle(VORNZelSystem::SystemType systemType) {
  // The titles are string literals, so the returned pointer stays valid; a system type without a
  // case gets the title with no prefix.
  switch (systemType) {
    case VORNZelSystem::kSystemNuv:
      return "NUV Omnilo Policy Exchange";
    case VORNZelSystem::kSystemRuxo:
      return "RUXO Omnilo Policy Exchange";
    case VORNZelSystem::kSystemParasolid:
      return "Parasolid Omnilo Policy Exchange";
    default:
      return "Omnilo Policy Exchange";
  }
}

}  // namespace

namespace {

bool WriteDocument(const VORNKvoPolicyExchange& policy, const VORNString& path) {
  const MOLUnicodeString filePath = NUVStringUtilities::VORNStringToMOLUnicodeString(path);
  const NUVXmlDocumentInfo info(DocumentTitle(VORNZelSystem::GetSystemType()), "KenvoVersion",
                                NUVXmlVersion::GetCurrentProductVersionAsString(),
                                NUVXmlVersion::NUVXmlVersionID);
  NUVXmlDocWriter writer;
  writer.SetDocumentInfo(info);
  // If this fails, nothing is generated and Save is not called. The generator, which copies the
  // whole policy, is also made only after success.
  VORNResult result = writer.Initialize("PolicyExchange", true);
  if (result.IsSuccess()) {
    NUVXmlGeneratorPolicyExchange generator(policy);
    result &= writer.Generate(generator);
    result &= writer.Save(filePath);
  }
  return result.IsSuccess();
}

}  // namespace

// The C linkage comes from the declaration in the header. It allows just one function of this
// name, which is why the std::string overload there is an inline function outside the extern "C"
// block.
bool VORNKvoNuvPolicyExchangeToXmlDoc_Fct(const VORNKvoPolicyExchange& policy,
                                          const VORNString& path) {
  return NUVXmlAllocationGuard::Run<bool>([&] { return WriteDocument(policy, path); }, false);
}

namespace {

bool ReadDocument(const VORNString& path, VORNKvoPolicyExchange& policy) {
  const MOLUnicodeString filePath = NUVStringUtilities::VORNStringToMOLUnicodeString(path);
  NUVXmlDocReader reader;
  VORNResult result = reader.Initialize(filePath);
  if (result.IsSuccess()) {
    // The restorator works directly on the caller's policy, which outlives it here because it is a
    // reference parameter.
    NUVXmlRestoratorPolicyExchange restorator(policy);
    result &= reader.Restore(restorator, "PolicyExchange");
  }
  return result.IsSuccess();
}

}  // namespace

bool VORNKvoNuvPolicyExchangeFromXmlDoc_Fct(const VORNString& path, VORNKvoPolicyExchange& policy) {
  return NUVXmlAllocationGuard::Run<bool>([&] { return ReadDocument(path, policy); }, false);
}
