/*
 * Feeds handwritten policy documents to the reader and compares the resulting objects through the
 * one-line description that DescribePolicy gives. Document adds the outer elements, so the cases
 * state only the content of Policy. Two outcomes are kept apart: an absent or unreadable value is
 * left unset while reading goes on, whereas nesting that is too deep refuses the document and
 * leaves the policy as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/policy/PolicyTestSupport.h"

#include <kvoxml/frame/NUVXmlLimits.h>

using policytest::DescribePolicy;
using policytest::RestoreText;

namespace {

// policyAttributes goes into the tag as written, so it must be ready-made attribute text.
std::string Document(const std::string& policyContent, const char* policyAttributes = "") {
  return std::string("<PolicyExchange><Policy ") + policyAttributes + ">" + policyContent +
         "</Policy></PolicyExchange>";
}

TEST(PolicyExchangeReaderTest, ReadsEveryElementIntoThePolicyObjects) {
  // Elements of other names between the known ones are skipped, and the order of
  // different names does not matter.
  const std::string xml = Document(
      "<Options OptionCount='99'>"
      "<Option GroupType='Import' FormatType='STEP' FunctionName='Heal' ParameterCount='7'>"
      "<Status Introduced='1.0' RemovalTarget='3.0'/>"
      "<Unknown/>"
      "<OptionParameter Ordinality='2' Type='Bool' TypeName='Flag' Value='true'>"
      "<ClassFunction Type='Fn' Value='x2'>"
      "<FunctionParameter Ordinality='-4' Type='Int' Value='3'/>"
      "</ClassFunction>"
      "<ClassParameter Type='Class' Value='Inner'/>"
      "<ClassParameter Value=''/>"
      "</OptionParameter>"
      "<OptionParameter/>"
      "</Option>"
      "<Other/>"
      "<Option/>"
      "</Options>");
  VORNKvoPolicyExchange policy;
  EXPECT_TRUE(RestoreText(xml, policy).IsSuccess());
  // The counts in the document have no effect: OptionCount='99' and ParameterCount='7' still give
  // two options and two parameters in the first. Value='' is a value and shows as V=; while an
  // absent Value shows nothing. Class parameters are listed before class functions although the
  // document has the function first.
  EXPECT_EQ(DescribePolicy(policy),
            "Opt(G=Import;F=STEP;Fn=Heal;"
            "P(O=2;T=Bool;N=Flag;V=true;P(T=Class;V=Inner;)P(V=;)F(T=Fn;V=x2;P(O=-4;T=Int;V=3;)))"
            "P()S(I=1.0;R=3.0;))"
            "Opt()");
}

TEST(PolicyExchangeReaderTest, AddsToThePolicyAndKeepsItsNameAndVersion) {
  VORNKvoPolicyExchange policy;
  policy.SetPolicyName(L"B");
  VORNKvoOptionExchange existing;
  existing.SetGroupType(L"Old");
  policy.AddOptionExchange(existing);
  const std::string xml =
      Document("<Options><Option GroupType='New'/></Options>", "PolicyName='A' ProductVersion='9'");
  EXPECT_TRUE(RestoreText(xml, policy).IsSuccess());
  // The option already there stays in front and the new one is added after it; PolicyName='A' does
  // not replace B.
  EXPECT_EQ(DescribePolicy(policy), "Name=B;Opt(G=Old;)Opt(G=New;)");
}

TEST(PolicyExchangeReaderTest, MissingOrUnreadableValuesLeaveTheObjectsUnset) {
  struct Case {
    const char* what;
    std::string content;
    const char* policy;
  };
  // Reading succeeds in every case. '2x' is not taken as 2, and 99999999999 is not cut down to
  // fit: the ordinality stays unset and the rest of the parameter, such as V=v, is kept.
  const Case cases[] = {
      {"no Options element", "", ""},
      {"no options", "<Options OptionCount='0'/>", ""},
      {"ordinality absent", "<Options><Option><OptionParameter Type='T'/></Option></Options>",
       "Opt(P(T=T;))"},
      {"ordinality not a number",
       "<Options><Option><OptionParameter Ordinality='2x' Value='v'/></Option></Options>",
       "Opt(P(V=v;))"},
      {"ordinality out of range",
       "<Options><Option><OptionParameter Ordinality='99999999999'/></Option></Options>",
       "Opt(P())"},
      {"status without versions", "<Options><Option><Status/></Option></Options>", "Opt(S())"},
      {"only the first Options element is read",
       "<Options><Option GroupType='1'/></Options><Options><Option GroupType='2'/></Options>",
       "Opt(G=1;)"},
  };
  for (const Case& c : cases) {
    VORNKvoPolicyExchange policy;
    EXPECT_TRUE(RestoreText(Document(c.content), policy).IsSuccess()) << c.what;
    EXPECT_EQ(DescribePolicy(policy), c.policy) << c.what;
  }
}

// An option whose first parameter holds `depth` class parameters nested in one
// another, followed by a second, flat option.
std::string NestedDocument(int depth) {
  std::string nested;
  for (int i = 0; i < depth; ++i) nested += "<ClassParameter>";
  for (int i = 0; i < depth; ++i) nested += "</ClassParameter>";
  return Document("<Options><Option><OptionParameter>" + nested +
                  "</OptionParameter></Option><Option GroupType='Flat'/></Options>");
}

// Follows the first class parameter at each level and counts the steps, giving 0 when there are
// none. The iterator ends with each pass, so current relies on the object it points to living on
// in its parent.
int NestingOf(const VORNKvoParameterExchange& parameter) {
  int depth = 0;
  const VORNKvoParameterExchange* current = &parameter;
  for (;;) {
    VORNKvoParameterExchangeIter it = current->GetClassParameterExchangeIterator();
    if (!it.Next()) return depth;
    current = &it.Current();
    ++depth;
  }
}

TEST(PolicyExchangeReaderTest, NestingUpToTheLimitIsRead) {
  // The option parameter is the first level, so the limit leaves room for one
  // level fewer of class parameters.
  const int deepest = NUVXmlLimits::kMaxNestingDepth - 1;
  VORNKvoPolicyExchange policy;
  EXPECT_TRUE(RestoreText(NestedDocument(deepest), policy).IsSuccess());
  VORNKvoOptionExchangeIter options = policy.GetOptionExchangeIterator();
  ASSERT_TRUE(options.Next());
  VORNKvoParameterExchangeIter parameters = options.Current().GetOptionParameterExchangeIterator();
  ASSERT_TRUE(parameters.Next());
  EXPECT_EQ(NestingOf(parameters.Current()), deepest);
  // The flat option after the deep one is read as well, and nothing follows it.
  EXPECT_TRUE(options.Next());
  EXPECT_FALSE(options.Next());
}

TEST(PolicyExchangeReaderTest, NestingBeyondTheLimitRefusesTheWholeDocument) {
  // The first depth is the smallest one refused: with the option parameter on top it comes to one
  // level more than the limit.
  for (int depth : {NUVXmlLimits::kMaxNestingDepth, 100000}) {
    VORNKvoPolicyExchange policy;
    policy.SetPolicyName(L"Kept");
    // Gives the policy content that must survive. Not even the flat option of the refused document
    // may be added to it.
    policy.AddOptionExchange(VORNKvoOptionExchange());
    EXPECT_TRUE(RestoreText(NestedDocument(depth), policy).IsFailure()) << depth;
    EXPECT_EQ(DescribePolicy(policy), "Name=Kept;Opt()") << depth;
  }
}

TEST(PolicyExchangeReaderTest, DeepNestingThroughClassFunctionsIsRefusedToo) {
  std::string nested;
  // Each round adds two elements, so functions and parameters take turns for 100000 levels, and
  // depth has to be counted through functions as well.
  for (int i = 0; i < 50000; ++i) nested += "<ClassFunction><FunctionParameter>";
  for (int i = 0; i < 50000; ++i) nested += "</FunctionParameter></ClassFunction>";
  VORNKvoPolicyExchange policy;
  EXPECT_TRUE(RestoreText(Document("<Options><Option><OptionParameter>" + nested +
                                   "</OptionParameter></Option></Options>"),
                          policy)
                  .IsFailure());
  EXPECT_EQ(DescribePolicy(policy), "");
}

}  // namespace
