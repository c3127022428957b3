#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/policy/VORNKvoPolicyExchange.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

// Reads the main element "Policy" into a caller's policy, in place: the options
// read are added after those the policy already holds, and its name and product
// version are left as they were (the document's are not read).
class KVOXML_EXPORT NUVXmlRestoratorPolicyExchange : public NUVXmlRestoratorA {
 public:
  // The policy must outlive the restorator.
  explicit NUVXmlRestoratorPolicyExchange(VORNKvoPolicyExchange& policy);
  NUVXmlRestoratorPolicyExchange(const NUVXmlRestoratorPolicyExchange& other);
  ~NUVXmlRestoratorPolicyExchange() override;

  MOLUnicodeString GetMainNodeName() const override;
  // A missing "Options" element is no failure. An option, parameter or function
  // that cannot be read is dropped and its siblings are still read. A document
  // whose parameters nest deeper than NUVXmlLimits::kMaxNestingDepth is refused
  // whole: VORN_NO_DATA, and the policy gains no option.
  VORNResult Restore(const MOLIDOMElement_var& mainElement) override;

 private:
  VORNResult RestoreOptionExchanges(const MOLIDOMElement_var& element);
  VORNResult RestoreOptionExchange(const MOLIDOMElement_var& element,
                                   VORNKvoOptionExchange& option);
  VORNResult RestoreParameterExchange(const MOLIDOMElement_var& element,
                                      VORNKvoParameterExchange& parameter, int depth = 0);
  VORNResult RestoreClassFunctionExchange(const MOLIDOMElement_var& element,
                                          VORNKvoFunctionExchange& function, int depth = 0);
  VORNResult RestoreStatusExchange(const MOLIDOMElement_var& element,
                                   VORNKvoStatusExchange& status);

  VORNKvoPolicyExchange* policy_;
  // Set when a parameter nests too deep; the whole document is then refused.
  bool tooDeep_ = false;
};
