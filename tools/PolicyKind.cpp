/*
 * Recognizes, samples, summarizes, checks and rewrites policy exchange documents. Summarize, Check
 * and Roundtrip each fill a fresh policy object through NUVXmlRestoratorPolicyExchange; the
 * summary then counts what it holds, the check keeps only the findings, and the round trip passes
 * it to a generator and writer. The policy's name and product version take a separate path, as
 * attributes read from the main element. No state is kept between calls.
 */
#include <filesystem>

#include "tools/DocumentKind.h"
#include "tools/SamplePolicy.h"

#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlDocumentInfo.h>
#include <kvoxml/platform/xml/NUVXmlVersion.h>
#include <kvoxml/policy/NUVXmlGeneratorPolicyExchange.h>
#include <kvoxml/policy/NUVXmlRestoratorPolicyExchange.h>
#include <kvoxml/policy/VORNKvoNuvPolicyExchangeXmlDoc.h>
#include <kvoxml/policy/VORNKvoPolicyExchangeStrings.h>

namespace {

using S = VORNKvoPolicyExchangeStrings;

// The first three figures concern the options themselves; the last three add up every nesting
// level below the option parameters.
struct PolicyFigures {
  int options = 0;
  int statuses = 0;
  int optionParameters = 0;
  int classParameters = 0;
  int classFunctions = 0;
  int functionParameters = 0;
};

// Counts a parameter and what it holds. Iterative, so that any policy the reader
// accepted is counted without recursion.
void CountParameter(const VORNKvoParameterExchange& top, PolicyFigures& figures) {
  // Holds addresses, not copies, so the policy must stay unchanged until the loop ends. The
  // parameter passed in is counted by the caller: one with two class parameters, one of them
  // having a class function with a single parameter, adds 2 to classParameters, 1 to
  // classFunctions and 1 to functionParameters.
  std::vector<const VORNKvoParameterExchange*> pending{&top};
  while (!pending.empty()) {
    const VORNKvoParameterExchange* parameter = pending.back();
    pending.pop_back();
    VORNKvoParameterExchangeIter classParameters = parameter->GetClassParameterExchangeIterator();
    while (classParameters.Next()) {
      ++figures.classParameters;
      pending.push_back(&classParameters.Current());
    }
    VORNKvoFunctionExchangeIter classFunctions = parameter->GetClassFunctionExchangeIterator();
    while (classFunctions.Next()) {
      ++figures.classFunctions;
      VORNKvoParameterExchangeIter parameters =
          classFunctions.Current().GetFunctionParameterExchangeIterator();
      while (parameters.Next()) {
        ++figures.functionParameters;
        // Function parameters go back on the stack as well, since they can hold class parameters
        // and functions of their own. The order of visits does not matter, as only sums are kept.
        pending.push_back(&parameters.Current());
      }
    }
  }
}

PolicyFigures Count(const VORNKvoPolicyExchange& policy) {
  PolicyFigures figures;
  VORNKvoOptionExchangeIter options = policy.GetOptionExchangeIterator();
  while (options.Next()) {
    ++figures.options;
    VORNKvoStatusExchange status;
    // An option whose status cannot be fetched still counts as an option.
    if (options.Current().GetStatus(status).IsSuccess()) ++figures.statuses;
    VORNKvoParameterExchangeIter parameters =
        options.Current().GetOptionParameterExchangeIterator();
    while (parameters.Next()) {
      ++figures.optionParameters;
      CountParameter(parameters.Current(), figures);
    }
  }
  return figures;
}

// Returns the first main element, or a null one when the root has none, which Summarize tests
// before reading on.
MOLIDOMElement_var PolicyElement(const NUVXmlDocReader& document) {
  NUVXmlChildIterator mains(document.GetRootElement(), S::MainNodeName);
  return mains.Next() ? mains.Current() : MOLIDOMElement_var();
}

// The policy exchange document: root "PolicyExchange" with the main element "Policy".
class PolicyKind : public DocumentKind {
 public:
  const char* Name() const override { return "policy-exchange"; }

  bool Matches(const NUVXmlDocReader& document) const override {
    return RootName(document) == "PolicyExchange";
  }

  bool WriteSample(const std::string& folder, std::vector<std::string>& written, ToolWarnings&,
                   std::string& error) const override {
    const std::string path = (std::filesystem::path(folder) / "policy.xml").string();
    // Builds and saves in a single call that is tested only for success, so there is no result
    // code to add as a warning and the message is made here.
    if (!VORNKvoNuvPolicyExchangeToXmlDoc_Fct(SamplePolicy::MakePolicy(),
                                              VORNString::FromUtf8(path))) {
      error = "cannot write " + path;
      return false;
    }
    written.push_back(path);
    return true;
  }

  void Summarize(const NUVXmlDocReader& document, nlohmann::ordered_json& summary) const override {
    const MOLIDOMElement_var main = PolicyElement(document);
    if (main.IsNull()) return;
    VORNKvoPolicyExchange policy;
    NUVXmlRestoratorPolicyExchange restorator(policy);
    nlohmann::ordered_json figures;
    VORNString text;
    // An attribute that cannot be read leaves its key out of the summary instead of giving an
    // empty text.
    if (restorator.GetNodeAttribute(main, S::PolicyName, text)) figures["name"] = text.ToUtf8();
    // Cleared so that the name cannot carry over into the product version.
    text = VORNString();
    if (restorator.GetNodeAttribute(main, S::ProductVersion, text)) {
      figures["productVersion"] = text.ToUtf8();
    }
    // Has to run before Count, because it fills the policy. After a failure "readable" is false
    // and the figures cover whatever had reached the policy by then.
    figures["readable"] = restorator.Restore(main).IsSuccess();
    const PolicyFigures counts = Count(policy);
    figures["options"] = counts.options;
    figures["statuses"] = counts.statuses;
    figures["optionParameters"] = counts.optionParameters;
    figures["classParameters"] = counts.classParameters;
    figures["classFunctions"] = counts.classFunctions;
    figures["functionParameters"] = counts.functionParameters;
    summary["policy"] = figures;
  }

  bool HasReader() const override { return true; }

  void Check(NUVXmlDocReader& document, ToolWarnings& findings) const override {
    VORNKvoPolicyExchange policy;
    NUVXmlRestoratorPolicyExchange restorator(policy);
    // The policy filled here is thrown away; only the findings leave the method. The last argument
    // asks for failures to be named by element and place.
    RestoreMainElement(document, restorator, true, findings, true);
  }

  bool Roundtrip(const std::string& in, const std::string& out, ToolWarnings& warnings,
                 std::string& error) const override {
    // The reader leaves the policy's name and product version to its caller; carry
    // the document's over so that the rewritten document keeps them.
    VORNKvoPolicyExchange policy;
    // Starting values for the header, offered to GetDocumentInfo once the policy has been read.
    // Like the policy, it is declared outside the block because the writer needs it after the
    // document read is gone.
    NUVXmlDocumentInfo info("NUV Omnilo Policy Exchange", "KenvoVersion",
                            NUVXmlVersion::GetCurrentProductVersionAsString(),
                            NUVXmlVersion::NUVXmlVersionID);
    {
      // Read as the file entry point reads it, from the one document loaded, which
      // is let go before the one written is built.
      NUVXmlDocReader document;
      if (document.Initialize(in).IsFailure()) {
        error = document.GetLastError();
        return false;
      }
      const MOLIDOMElement_var main = PolicyElement(document);
      NUVXmlRestoratorPolicyExchange restorator(policy);
      VORNString text;
      // Set only when the attribute reads, so a document without one leaves the policy's own
      // initial value.
      if (restorator.GetNodeAttribute(main, S::PolicyName, text)) policy.SetPolicyName(text);
      text = VORNString();
      if (restorator.GetNodeAttribute(main, S::ProductVersion, text)) {
        policy.SetProductVersion(text);
      }
      // Stricter than Summarize, which still reports a policy that fails to restore: here the
      // method ends before a writer exists, so out is not touched and no partial policy is
      // written.
      if (document.Restore(restorator, "PolicyExchange").IsFailure()) {
        error = "cannot read the policy in " + in;
        return false;
      }
      // Written with the header the document carries, so that a failure code of
      // the generator (a text it had to change) is a warning and only a failed
      // save an error.
      document.GetDocumentInfo(info);
    }
    NUVXmlDocWriter writer;
    // The steps build on each other: the header first, then Initialize with the root name, then
    // Generate for the policy below that root, and Save last.
    writer.SetDocumentInfo(info);
    warnings.Add("writing " + out, writer.Initialize("PolicyExchange", true));
    NUVXmlGeneratorPolicyExchange generator(policy);
    warnings.Add("writing " + out, writer.Generate(generator));
    if (writer.Save(out.c_str()).IsFailure()) {
      error = writer.GetLastError();
      return false;
    }
    return true;
  }
};

// Defined before the registration that takes its address. Nothing refers to kRegistration
// afterwards; constructing it at program start is its whole purpose.
const PolicyKind kPolicy;
const DocumentKindRegistration kRegistration(&kPolicy);

}  // namespace
