#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/policy/VORNKvoPolicyExchange.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>

// Writes a translation policy as the main element "Policy": the options with
// their parameters, nested class parameters and class functions, and statuses.
class KVOXML_EXPORT NUVXmlGeneratorPolicyExchange : public NUVXmlGeneratorA {
 public:
  // Takes its own copy of policy, so the caller's policy may change or go away.
  explicit NUVXmlGeneratorPolicyExchange(const VORNKvoPolicyExchange& policy);
  // Shares the other generator's copy.
  NUVXmlGeneratorPolicyExchange(const NUVXmlGeneratorPolicyExchange& other);
  ~NUVXmlGeneratorPolicyExchange() override;

  MOLUnicodeString GetMainNodeName() const override;
  // VORN_NO_DATA, writing nothing, when the generator holds no policy. A failed
  // element stops its own branch; its siblings are still written.
  VORNResult Generate(MOLIDOMElement_var& mainElement) override;

 private:
  VORNResult AddOptionExchangesNode(const MOLIDOMElement_var& policyElement,
                                    VORNKvoOptionExchangeIter& options);
  VORNResult AddOptionExchangeNode(const MOLIDOMElement_var& optionsElement,
                                   const VORNKvoOptionExchange& option);
  VORNResult AddParameterExchangeNode(const MOLIDOMElement_var& parent, const char* name,
                                      const VORNKvoParameterExchange& parameter);
  VORNResult AddClassFunctionExchangeNode(const MOLIDOMElement_var& parent, const char* name,
                                          const VORNKvoFunctionExchange& function);
  VORNResult AddStatusExchangeNode(const MOLIDOMElement_var& optionElement,
                                   const VORNKvoStatusExchange& status);
  // Writes one "OptionParameter" per parameter under optionElement and hands back
  // their number in count.
  VORNResult AddOptionParameterExchangesNode(const MOLIDOMElement_var& optionElement,
                                             VORNKvoParameterExchangeIter& parameters, int& count);

  VORNUseCountedHolder<VORNKvoPolicyExchange> policy_;
};
