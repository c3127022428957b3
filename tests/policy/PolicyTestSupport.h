/*
 * Turns policies, both as written XML and as objects in memory, into one-line strings, so that a
 * test can compare a whole tree with a single string equality. GenerateText and GeneratePolicyLine
 * send a policy through the generator and look at the XML that results. RestoreText goes the other
 * way, from XML text into a policy object. DescribePolicy then shows what arrived, walking the
 * object through its own getters and iterators with no XML involved, so writing and reading can be
 * checked apart from each other.
 */
#pragma once

#include <pugixml.hpp>
#include <string>

#include <kvoxml/platform/policy/VORNKvoPolicyExchange.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/policy/NUVXmlGeneratorPolicyExchange.h>
#include <kvoxml/policy/NUVXmlRestoratorPolicyExchange.h>

namespace policytest {

// An element as one line: Name{attr=value,...}[child child ...], attributes and
// children in document order. Comparing these lines checks names, order and values
// at once.
inline std::string Describe(const pugi::xml_node& node) {
  std::string text = node.name();
  text += '{';
  bool first = true;
  for (const pugi::xml_attribute& a : node.attributes()) {
    if (!first) text += ',';
    first = false;
    text += a.name();
    text += '=';
    text += a.value();
  }
  text += "}[";
  first = true;
  for (const pugi::xml_node& child : node.children()) {
    // Character data and comments are children too in pugixml; they are passed over, so they never
    // show in the line.
    if (child.type() != pugi::node_element) continue;
    if (!first) text += ' ';
    first = false;
    text += Describe(child);
  }
  text += ']';
  return text;
}

// Writes policy into a fresh document and returns its text.
inline std::string GenerateText(const VORNKvoPolicyExchange& policy, VORNResult* result = nullptr) {
  NUVXmlDocWriter writer;
  writer.Initialize("PolicyExchange", true);
  NUVXmlGeneratorPolicyExchange generator(policy);
  const VORNResult generated = writer.Generate(generator);
  // The text is returned even when generating failed, so a caller that cares about failure has to
  // pass result.
  if (result) *result = generated;
  return writer.SaveToString();
}

// The "Policy" element of a written document, described.
inline std::string GeneratePolicyLine(const VORNKvoPolicyExchange& policy,
                                      VORNResult* result = nullptr) {
  pugi::xml_document document;
  const std::string text = GenerateText(policy, result);
  // A parse failure becomes part of the returned string, so the caller's comparison fails and
  // prints the text. A missing Policy element gives a null node, which Describe renders as "{}[]".
  if (!document.load_string(text.c_str())) return "unparsable: " + text;
  return Describe(document.child("PolicyExchange").child("Policy"));
}

// Reads the document text into policy; returns the restorator's result.
inline VORNResult RestoreText(const std::string& xml, VORNKvoPolicyExchange& policy) {
  NUVXmlDocReader reader;
  const VORNResult loaded = reader.InitializeFromMemory(xml.data(), xml.size());
  // On a load failure policy has not been touched yet.
  if (loaded.IsFailure()) return loaded;
  NUVXmlRestoratorPolicyExchange restorator(policy);
  return reader.Restore(restorator);
}

inline std::string Text(const VORNString& s) { return s.ToUtf8(); }

// A getter that fails adds nothing, while one that succeeds with an empty string adds "V=;", so
// unset and empty values stay distinguishable.
template <typename Object, typename Getter>
std::string Field(const char* name, const Object& object, Getter getter) {
  VORNString value;
  if ((object.*getter)(value).IsFailure()) return "";
  return std::string(name) + "=" + Text(value) + ";";
}

// Declared ahead because the two functions call each other: a function holds parameters, and a
// parameter can hold functions.
inline std::string DescribeParameter(const VORNKvoParameterExchange& parameter);

inline std::string DescribeFunction(const VORNKvoFunctionExchange& function) {
  std::string text = "F(";
  text += Field("T", function, &VORNKvoFunctionExchange::GetType);
  text += Field("N", function, &VORNKvoFunctionExchange::GetTypeName);
  text += Field("V", function, &VORNKvoFunctionExchange::GetValue);
  VORNKvoParameterExchangeIter it = function.GetFunctionParameterExchangeIterator();
  while (it.Next()) text += DescribeParameter(it.Current());
  return text + ")";
}

// The content of a policy object as one line, in the same spirit as Describe.
inline std::string DescribeParameter(const VORNKvoParameterExchange& parameter) {
  std::string text = "P(";
  int ordinality = 0;
  // Ordinality is an int, so Field cannot read it. A value of 0 prints as "O=0;", an unset one
  // prints nothing.
  if (parameter.GetOrdinality(ordinality).IsSuccess()) {
    text += "O=" + std::to_string(ordinality) + ";";
  }
  text += Field("T", parameter, &VORNKvoParameterExchange::GetType);
  text += Field("N", parameter, &VORNKvoParameterExchange::GetTypeName);
  text += Field("V", parameter, &VORNKvoParameterExchange::GetValue);
  VORNKvoParameterExchangeIter classParameters = parameter.GetClassParameterExchangeIterator();
  while (classParameters.Next()) text += DescribeParameter(classParameters.Current());
  VORNKvoFunctionExchangeIter classFunctions = parameter.GetClassFunctionExchangeIterator();
  while (classFunctions.Next()) text += DescribeFunction(classFunctions.Current());
  return text + ")";
}

inline std::string DescribeOption(const VORNKvoOptionExchange& option) {
  std::string text = "Opt(";
  text += Field("G", option, &VORNKvoOptionExchange::GetGroupType);
  text += Field("F", option, &VORNKvoOptionExchange::GetFormatType);
  text += Field("Fn", option, &VORNKvoOptionExchange::GetFunctionName);
  VORNKvoParameterExchangeIter parameters = option.GetOptionParameterExchangeIterator();
  while (parameters.Next()) text += DescribeParameter(parameters.Current());
  VORNKvoStatusExchange status;
  // An option without a status prints no "S(" at all; a status with no version set prints "S()".
  if (option.GetStatus(status).IsSuccess()) {
    text += "S(";
    text += Field("I", status, &VORNKvoStatusExchange::GetVersionIntroduced);
    text += Field("D", status, &VORNKvoStatusExchange::GetVersionDeprecated);
    text += Field("R", status, &VORNKvoStatusExchange::GetRemovalVersion);
    text += ")";
  }
  return text + ")";
}

inline std::string DescribePolicy(const VORNKvoPolicyExchange& policy) {
  std::string text = Field("Name", policy, &VORNKvoPolicyExchange::GetPolicyName);
  text += Field("Version", policy, &VORNKvoPolicyExchange::GetProductVersion);
  VORNKvoOptionExchangeIter options = policy.GetOptionExchangeIterator();
  while (options.Next()) text += DescribeOption(options.Current());
  return text;
}

}  // namespace policytest
