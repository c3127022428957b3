/*
 * Checks the XML that the policy exchange generator produces, mostly as a single line of the form
 * Name{attributes}[children] that can be compared as text. FullPolicy and kFullPolicyLine belong
 * together: one builds a policy with every kind of element, the other is its expected output.
 * Faults injected through NUVXmlFaultScope show that a failure in one branch leaves the others
 * written and still makes the overall result a failure. The remaining tests cover count rules, the
 * generator's own copy of its input, the host locale and the spelling of the names.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <iterator>
#include <memory>
#include <string>

#include "tests/policy/PolicyTestSupport.h"

#include <kvoxml/platform/xml/NUVXmlFaultHook.h>
#include <kvoxml/policy/VORNKvoPolicyExchangeStrings.h>

using policytest::GeneratePolicyLine;

namespace {

// Leaves ordinality and type name unset, so those attributes are missing from the output unless
// the caller adds them.
VORNKvoParameterExchange Parameter(const wchar_t* type, const wchar_t* value) {
  VORNKvoParameterExchange parameter;
  parameter.SetType(type);
  parameter.SetValue(value);
  return parameter;
}

// A policy with every kind of element: an option with all its attributes, a
// parameter nested four levels deep and a status; a bare second option.
VORNKvoPolicyExchange FullPolicy() {
  VORNKvoParameterExchange functionParameter = Parameter(L"Int", L"3");
  // Zero is a set ordinality and has to come out as Ordinality=0, unlike that of classParameter,
  // which is never set and gives no attribute.
  functionParameter.SetOrdinality(0);
  VORNKvoFunctionExchange function;
  function.SetType(L"Fn");
  function.SetTypeName(L"Scale");
  function.SetValue(L"x2");
  function.AddFunctionParameterExchange(functionParameter);

  VORNKvoParameterExchange classParameter = Parameter(L"Class", L"Inner");
  classParameter.AddClassFunctionExchange(function);

  VORNKvoParameterExchange optionParameter = Parameter(L"Bool", L"true");
  optionParameter.SetOrdinality(2);
  optionParameter.SetTypeName(L"Flag");
  optionParameter.AddClassParameterExchange(classParameter);
  // Gives the first class parameter a sibling, which the failure test needs to show that writing
  // goes on after a failed element.
  optionParameter.AddClassParameterExchange(Parameter(L"Str", L"b"));

  VORNKvoStatusExchange status;
  status.SetVersionIntroduced(L"1.0");
  status.SetVersionDeprecated(L"2.0");
  status.SetRemovalVersion(L"3.0");

  VORNKvoOptionExchange option;
  option.SetGroupType(L"Import");
  option.SetFormatType(L"STEP");
  option.SetFunctionName(L"Heal");
  option.AddOptionParameterExchange(optionParameter);
  option.SetStatus(status);

  VORNKvoPolicyExchange policy;
  // The accented letter is one wide character here and the two UTF-8 bytes c3 a9 in
  // kFullPolicyLine.
  policy.SetPolicyName(L"Default \u00e9");
  policy.SetProductVersion(L"7.1");
  policy.AddOptionExchange(option);
  policy.AddOptionExchange(VORNKvoOptionExchange());
  return policy;
}

// Siblings are separated by a space, and an empty pair of brackets means no children. Counts cover
// direct children: optionParameter has two class parameters, hence ParameterCount=2, and no
// functions, hence no FunctionCount. In the literal, the comma after \xa9 also ends the hex
// escape; a hex digit in that place would be taken into it.
const char* const kFullPolicyLine =
    "Policy{PolicyName=Default \xc3\xa9,ProductVersion=7.1}[Options{OptionCount=2}["
    "Option{GroupType=Import,FormatType=STEP,FunctionName=Heal,ParameterCount=1}["
    "OptionParameter{Ordinality=2,Type=Bool,TypeName=Flag,Value=true,ParameterCount=2}["
    "ClassParameter{Type=Class,Value=Inner,FunctionCount=1}["
    "ClassFunction{Type=Fn,TypeName=Scale,Value=x2,ParameterCount=1}["
    "FunctionParameter{Ordinality=0,Type=Int,Value=3}[]]] "
    "ClassParameter{Type=Str,Value=b}[]] "
    "Status{Introduced=1.0,Deprecated=2.0,RemovalTarget=3.0}[]] "
    "Option{ParameterCount=0}[]]]";

TEST(PolicyExchangeWriterTest, WritesEveryElementWithItsAttributesInOrder) {
  VORNResult result = VORN_NO_DATA;
  EXPECT_EQ(GeneratePolicyLine(FullPolicy(), &result), kFullPolicyLine);
  EXPECT_TRUE(result.IsSuccess());
}

// Options, an option and a class function write their count even when it is 0. A parameter writes
// ParameterCount or FunctionCount only when it has such children, so a bare one comes out as
// OptionParameter{} and one with a single function as OptionParameter{FunctionCount=1}.
TEST(PolicyExchangeWriterTest, AbsentValuesAndEmptyListsFollowTheirCountRules) {
  struct Case {
    const char* what;
    VORNKvoPolicyExchange policy;
    const char* line;
  };
  VORNKvoOptionExchange withBareParameter;
  withBareParameter.AddOptionParameterExchange(VORNKvoParameterExchange());
  VORNKvoPolicyExchange bareParameter;
  bareParameter.AddOptionExchange(withBareParameter);

  VORNKvoParameterExchange onlyFunction;
  onlyFunction.AddClassFunctionExchange(VORNKvoFunctionExchange());
  VORNKvoOptionExchange withOnlyFunction;
  withOnlyFunction.AddOptionParameterExchange(onlyFunction);
  VORNKvoPolicyExchange functionWithoutParameters;
  functionWithoutParameters.AddOptionExchange(withOnlyFunction);

  // A status that was set but holds no versions differs from no status at all: it still produces
  // an empty Status element.
  VORNKvoOptionExchange withEmptyStatus;
  withEmptyStatus.SetStatus(VORNKvoStatusExchange());
  VORNKvoPolicyExchange emptyStatus;
  emptyStatus.AddOptionExchange(withEmptyStatus);

  VORNKvoParameterExchange negative;
  // Being unset is kept apart from the number, so -1 is written and does not act as a marker for a
  // missing ordinality.
  negative.SetOrdinality(-1);
  negative.SetValue(L"");
  VORNKvoOptionExchange withNegative;
  withNegative.AddOptionParameterExchange(negative);
  VORNKvoPolicyExchange negativeOrdinality;
  negativeOrdinality.AddOptionExchange(withNegative);

  const Case cases[] = {
      {"no options", VORNKvoPolicyExchange(), "Policy{}[Options{OptionCount=0}[]]"},
      {"parameter without ordinality, class parameters or functions", bareParameter,
       "Policy{}[Options{OptionCount=1}[Option{ParameterCount=1}[OptionParameter{}[]]]]"},
      {"class function without parameters", functionWithoutParameters,
       "Policy{}[Options{OptionCount=1}[Option{ParameterCount=1}[OptionParameter{FunctionCount=1}"
       "[ClassFunction{ParameterCount=0}[]]]]]"},
      {"status without versions", emptyStatus,
       "Policy{}[Options{OptionCount=1}[Option{ParameterCount=0}[Status{}[]]]]"},
      {"ordinality -1 and an empty value are values like any other", negativeOrdinality,
       "Policy{}[Options{OptionCount=1}[Option{ParameterCount=1}[OptionParameter{Ordinality=-1,"
       "Value=}[]]]]"},
  };
  for (const Case& c : cases) {
    VORNResult result = VORN_NO_DATA;
    EXPECT_EQ(GeneratePolicyLine(c.policy, &result), c.line) << c.what;
    EXPECT_TRUE(result.IsSuccess()) << c.what;
  }
}

TEST(PolicyExchangeWriterTest, WritesItsOwnCopyOfThePolicy) {
  VORNKvoPolicyExchange policy;
  policy.SetPolicyName(L"Before");
  // Takes its copy here, so neither the new name nor the option added below may show up in the
  // output.
  NUVXmlGeneratorPolicyExchange generator(policy);
  policy.SetPolicyName(L"After");
  policy.AddOptionExchange(VORNKvoOptionExchange());
  // Copies are chained, the second one from a const object, and the last must still carry the
  // policy as it was when the first generator was made.
  const NUVXmlGeneratorPolicyExchange shared(generator);

  NUVXmlDocWriter writer;
  writer.Initialize("PolicyExchange", true);
  NUVXmlGeneratorPolicyExchange copy(shared);
  EXPECT_TRUE(writer.Generate(copy).IsSuccess());
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(writer.SaveToString().c_str()));
  EXPECT_EQ(policytest::Describe(document.child("PolicyExchange").child("Policy")),
            "Policy{PolicyName=Before}[Options{OptionCount=0}[]]");
  EXPECT_EQ(std::string(generator.GetMainNodeName()), "Policy");
}

// Makes the n-th call (counted from 1) that creates or names `name` fail.
NUVXmlFaultHook::Predicate FailNth(NUVXmlFaultHook::Operation operation, std::string name, int n) {
  // The count sits behind a shared pointer because a lambda cannot change its plain by-value
  // captures, and because copies of the predicate must go on with the same count.
  auto seen = std::make_shared<int>(0);
  return [=](NUVXmlFaultHook::Operation op, const char* called) {
    // The count goes up only when operation and name both match, as && stops earlier otherwise.
    // With n = 1 the first match gives 1 and fails; the second gives 2 and goes through, so just
    // one call fails.
    return op == operation && name == called && ++*seen == n;
  };
}

TEST(PolicyExchangeWriterTest, AFailedElementStopsOnlyItsOwnBranch) {
  using Op = NUVXmlFaultHook::Operation;
  struct Case {
    Op operation;
    const char* name;
    int nth;
    const char* line;
  };
  // Counts come from the policy and not from the elements written: OptionCount stays 2 with one
  // Option left, and ParameterCount stays 2 with one ClassParameter left. Each expected line is
  // kFullPolicyLine with one branch cut out.
  const Case cases[] = {
      // "Options" fails: nothing below it, the policy's attributes are still written.
      {Op::kAddNode, "Options", 1, "Policy{PolicyName=Default \xc3\xa9,ProductVersion=7.1}[]"},
      // The first option fails: it still counts, and the second is written.
      {Op::kAddNode, "Option", 1,
       "Policy{PolicyName=Default \xc3\xa9,ProductVersion=7.1}[Options{OptionCount=2}["
       "Option{ParameterCount=0}[]]]"},
      // A failed class parameter still counts; its sibling is written.
      {Op::kAddNode, "ClassParameter", 1,
       "Policy{PolicyName=Default \xc3\xa9,ProductVersion=7.1}[Options{OptionCount=2}["
       "Option{GroupType=Import,FormatType=STEP,FunctionName=Heal,ParameterCount=1}["
       "OptionParameter{Ordinality=2,Type=Bool,TypeName=Flag,Value=true,ParameterCount=2}["
       "ClassParameter{Type=Str,Value=b}[]] "
       "Status{Introduced=1.0,Deprecated=2.0,RemovalTarget=3.0}[]] "
       "Option{ParameterCount=0}[]]]"},
      // A failed status leaves the rest of the option in place.
      {Op::kAddNode, "Status", 1,
       "Policy{PolicyName=Default \xc3\xa9,ProductVersion=7.1}[Options{OptionCount=2}["
       "Option{GroupType=Import,FormatType=STEP,FunctionName=Heal,ParameterCount=1}["
       "OptionParameter{Ordinality=2,Type=Bool,TypeName=Flag,Value=true,ParameterCount=2}["
       "ClassParameter{Type=Class,Value=Inner,FunctionCount=1}["
       "ClassFunction{Type=Fn,TypeName=Scale,Value=x2,ParameterCount=1}["
       "FunctionParameter{Ordinality=0,Type=Int,Value=3}[]]] "
       "ClassParameter{Type=Str,Value=b}[]]] "
       "Option{ParameterCount=0}[]]]"},
  };
  for (const Case& c : cases) {
    VORNResult result;
    std::string line;
    {
      // Each case gets a new predicate, whose count starts at 0 again, and the fault ends with the
      // braces.
      NUVXmlFaultScope fault(FailNth(c.operation, c.name, c.nth));
      line = GeneratePolicyLine(FullPolicy(), &result);
    }
    EXPECT_EQ(line, c.line) << c.name;
    EXPECT_TRUE(result.IsFailure()) << c.name;
  }
}

TEST(PolicyExchangeWriterTest, AFailedAttributeAnywhereFailsTheGeneration) {
  // These attributes sit on different levels, from the policy down to a class parameter and the
  // status, so a failure has to travel up from each. A name added here must be one that FullPolicy
  // writes, or the fault never fires.
  const char* const names[] = {"PolicyName", "OptionCount",   "GroupType", "ParameterCount",
                               "Ordinality", "FunctionCount", "Value",     "RemovalTarget"};
  for (const char* name : names) {
    VORNResult result;
    {
      NUVXmlFaultScope fault(FailNth(NUVXmlFaultHook::Operation::kAddNodeAttribute, name, 1));
      GeneratePolicyLine(FullPolicy(), &result);
    }
    EXPECT_TRUE(result.IsFailure()) << name;
  }
}

TEST(PolicyExchangeWriterTest, WritingAndReadingPutTheHostLocaleBack) {
  // Copied into a string, because a later setlocale call may overwrite the text the returned
  // pointer refers to.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  // A refused setlocale changes nothing, so there is nothing to put back before skipping.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no comma-decimal locale";
  const std::string host = std::setlocale(LC_NUMERIC, nullptr);
  const std::string text = policytest::GenerateText(FullPolicy());
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), host);
  VORNKvoPolicyExchange read;
  EXPECT_TRUE(policytest::RestoreText(text, read).IsSuccess());
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), host);
  // The checks before this line are EXPECT, which carry on after a failure; an ASSERT could return
  // early and leave the changed locale set for later tests.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(policytest::DescribePolicy(read),
            "Opt(G=Import;F=STEP;Fn=Heal;P(O=2;T=Bool;N=Flag;V=true;P(T=Class;V=Inner;F(T=Fn;N="
            "Scale;V=x2;P(O=0;T=Int;V=3;)))P(T=Str;V=b;))S(I=1.0;D=2.0;R=3.0;))Opt()");
}

TEST(PolicyExchangeWriterTest, VocabularyHoldsTheDocumentNames) {
  using S = VORNKvoPolicyExchangeStrings;
  EXPECT_STREQ(S::MainNodeName, "Policy");
  const char* const members[] = {S::PolicyName,     S::ProductVersion,
                                 S::Options,        S::OptionCount,
                                 S::Option,         S::GroupType,
                                 S::FormatType,     S::FunctionName,
                                 S::ParameterCount, S::OptionParameter,
                                 S::ClassParameter, S::FunctionCount,
                                 S::ClassFunction,  S::FunctionParameter,
                                 S::Ordinality,     S::Type,
                                 S::TypeName,       S::Value,
                                 S::Status,         S::Introduced,
                                 S::Deprecated,     S::RemovalTarget};
  // Spelled out again instead of taken from the constants, so that a changed constant shows up as
  // a changed document format.
  const char* const texts[] = {"PolicyName",     "ProductVersion",
                               "Options",        "OptionCount",
                               "Option",         "GroupType",
                               "FormatType",     "FunctionName",
                               "ParameterCount", "OptionParameter",
                               "ClassParameter", "FunctionCount",
                               "ClassFunction",  "FunctionParameter",
                               "Ordinality",     "Type",
                               "TypeName",       "Value",
                               "Status",         "Introduced",
                               "Deprecated",     "RemovalTarget"};
  // Entries are paired by position and the length comes from texts alone, so both lists must keep
  // the same order and grow together.
  for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_STREQ(members[i], texts[i]);
}

}  // namespace
