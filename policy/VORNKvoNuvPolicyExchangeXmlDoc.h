#pragma once

#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/policy/VORNKvoPolicyExchange.h>

// The two entry points of the policy exchange document: a file whose root element
// "PolicyExchange" holds the main element "Policy".
extern "C" {

// Writes policy to the file at path (replacing it only once the whole document has
// been written). True when the document was generated and saved; the save is
// attempted even when part of the generation failed, and false is then returned.
KVOXML_EXPORT bool VORNKvoNuvPolicyExchangeToXmlDoc_Fct(const VORNKvoPolicyExchange& policy,
                                                        const VORNString& path);

// Reads the file at path into policy, adding its options to those policy holds.
// True when the file was loaded and restored. A file that cannot be loaded, whose
// root is not "PolicyExchange", or that holds no "Policy" element, gives false
// and leaves policy as it was.
KVOXML_EXPORT bool VORNKvoNuvPolicyExchangeFromXmlDoc_Fct(const VORNString& path,
                                                          VORNKvoPolicyExchange& policy);
}

// The two entry points for UTF-8 paths (a std::filesystem::path passes as its string).
inline bool VORNKvoNuvPolicyExchangeToXmlDoc_Fct(const VORNKvoPolicyExchange& policy,
                                                 const std::string& utf8Path) {
  return VORNKvoNuvPolicyExchangeToXmlDoc_Fct(policy, VORNString::FromUtf8(utf8Path));
}
inline bool VORNKvoNuvPolicyExchangeFromXmlDoc_Fct(const std::string& utf8Path,
                                                   VORNKvoPolicyExchange& policy) {
  return VORNKvoNuvPolicyExchangeFromXmlDoc_Fct(VORNString::FromUtf8(utf8Path), policy);
}
