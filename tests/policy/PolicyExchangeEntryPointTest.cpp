/*
 * Exercises the two functions that save a policy exchange to a file and load one from it, using
 * real files in a temporary folder. The fixture makes and removes the folder and restores the
 * system type, which one test changes. The tests read back a nested policy, look at the title and
 * version stored with a document, and check what is reported, and what is left in the policy or on
 * disk, when a file or an element fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <string>

#include "tests/policy/PolicyTestSupport.h"

#include <kvoxml/platform/base/VORNZelSystem.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>
#include <kvoxml/platform/xml/NUVXmlVersion.h>
#include <kvoxml/policy/VORNKvoNuvPolicyExchangeXmlDoc.h>

using policytest::DescribePolicy;

namespace {

class PolicyExchangeEntryPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("kvoxml-policy-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    // SetSystemType changes state that outlives the fixture, so the value found here is put back
    // in TearDown.
    systemType_ = VORNZelSystem::GetSystemType();
  }
  void TearDown() override {
    VORNZelSystem::SetSystemType(systemType_);
    std::filesystem::remove_all(folder_);
  }
  VORNString PathOf(const char* name) const {
    return VORNString::FromUtf8((folder_ / name).string());
  }
  void WriteFile(const char* name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the whole text is written before
    // a test reads the file.
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }

  std::filesystem::path folder_;
  VORNZelSystem::SystemType systemType_ = VORNZelSystem::kSystemUnknown;
};

// One option holding a parameter nested four levels deep, with a status.
VORNKvoPolicyExchange NestedPolicy() {
  // Built from the innermost object outwards, so each one is complete before it is added to its
  // parent.
  VORNKvoParameterExchange functionParameter;
  functionParameter.SetOrdinality(1);
  functionParameter.SetValue(L"leaf");
  VORNKvoFunctionExchange function;
  function.SetTypeName(L"Fn");
  function.AddFunctionParameterExchange(functionParameter);
  VORNKvoParameterExchange classParameter;
  classParameter.SetType(L"Class");
  classParameter.AddClassFunctionExchange(function);
  VORNKvoParameterExchange optionParameter;
  optionParameter.SetTypeName(L"Top");
  optionParameter.AddClassParameterExchange(classParameter);
  VORNKvoStatusExchange status;
  status.SetVersionDeprecated(L"2024");
  VORNKvoOptionExchange option;
  option.SetGroupType(L"Export");
  option.AddOptionParameterExchange(optionParameter);
  option.SetStatus(status);
  VORNKvoPolicyExchange policy;
  policy.SetPolicyName(L"A");
  policy.SetProductVersion(L"5.0");
  policy.AddOptionExchange(option);
  return policy;
}

TEST_F(PolicyExchangeEntryPointTest, WritesTheDocumentFileAndReadsItBack) {
  const VORNString path = PathOf("policy.xml");
  ASSERT_TRUE(VORNKvoNuvPolicyExchangeToXmlDoc_Fct(NestedPolicy(), path));

  pugi::xml_document document;
  ASSERT_TRUE(document.load_file((folder_ / "policy.xml").c_str()));
  EXPECT_EQ(std::string(document.document_element().name()), "PolicyExchange");
  // Besides the counts, only what NestedPolicy set appears as an attribute. The chain
  // OptionParameter, ClassParameter, ClassFunction, FunctionParameter makes up the four levels.
  EXPECT_EQ(policytest::Describe(document.document_element()),
            "PolicyExchange{}[Policy{PolicyName=A,ProductVersion=5.0}[Options{OptionCount=1}["
            "Option{GroupType=Export,ParameterCount=1}["
            "OptionParameter{TypeName=Top,ParameterCount=1}["
            "ClassParameter{Type=Class,FunctionCount=1}["
            "ClassFunction{TypeName=Fn,ParameterCount=1}["
            "FunctionParameter{Ordinality=1,Value=leaf}[]]]] "
            "Status{Deprecated=2024}[]]]]]");

  // The document's name is not read: the policy read into keeps its own.
  VORNKvoPolicyExchange read;
  read.SetPolicyName(L"B");
  ASSERT_TRUE(VORNKvoNuvPolicyExchangeFromXmlDoc_Fct(path, read));
  EXPECT_EQ(DescribePolicy(read),
            "Name=B;Opt(G=Export;P(N=Top;P(T=Class;F(N=Fn;P(O=1;V=leaf;))))S(D=2024;))");
}

TEST_F(PolicyExchangeEntryPointTest, TitleNamesTheModelingSystemKind) {
  struct Case {
    VORNZelSystem::SystemType type;
    const char* title;
  };
  // The kinds are cast from plain numbers; the last one, 0, has a title without a prefix.
  const Case cases[] = {
      {static_cast<VORNZelSystem::SystemType>(2), "NUV Omnilo Policy Exchange"},
      {static_cast<VORNZelSystem::SystemType>(1), "RUXO Omnilo Policy Exchange"},
      {static_cast<VORNZelSystem::SystemType>(3), "Parasolid Omnilo Policy Exchange"},
      {static_cast<VORNZelSystem::SystemType>(0), "Omnilo Policy Exchange"},
  };
  for (const Case& c : cases) {
    VORNZelSystem::SetSystemType(c.type);
    const VORNString path = PathOf("titled.xml");
    // An empty policy is enough, as only the title and version are checked. Each pass overwrites
    // the same file.
    ASSERT_TRUE(VORNKvoNuvPolicyExchangeToXmlDoc_Fct(VORNKvoPolicyExchange(), path));
    NUVXmlDocReader reader;
    ASSERT_TRUE(reader.Initialize(path.ToUtf8()).IsSuccess());
    NUVXmlDocumentInfo info;
    ASSERT_TRUE(reader.GetDocumentInfo(info)) << c.title;
    EXPECT_EQ(std::string(info.GetDocumentName()), c.title);
    EXPECT_EQ(std::string(info.GetVersionKey()), "KenvoVersion");
    EXPECT_EQ(info.GetVersionText(), NUVXmlVersion::GetCurrentProductVersionAsString());
    EXPECT_EQ(info.GetVersionID(), 1u);
  }
}

TEST_F(PolicyExchangeEntryPointTest, AFileThatCannotBeUsedLeavesThePolicyAsItWas) {
  // The option itself is complete, but the elements around it are never closed, and nothing of it
  // may reach the policy. In contrast, other.xml is well formed and has the right root, yet holds
  // no Policy element.
  WriteFile("truncated.xml", "<PolicyExchange><Policy><Options><Option GroupType='X'/>");
  WriteFile("empty.xml", "");
  WriteFile("other.xml", "<PolicyExchange><Settings/></PolicyExchange>");
  for (const char* name : {"missing.xml", "truncated.xml", "empty.xml", "other.xml"}) {
    VORNKvoPolicyExchange policy;
    policy.SetPolicyName(L"Kept");
    EXPECT_FALSE(VORNKvoNuvPolicyExchangeFromXmlDoc_Fct(PathOf(name), policy)) << name;
    EXPECT_EQ(DescribePolicy(policy), "Name=Kept;") << name;
  }
}

TEST_F(PolicyExchangeEntryPointTest, FailuresOfGenerationOrSaveReportFalse) {
  EXPECT_FALSE(
      VORNKvoNuvPolicyExchangeToXmlDoc_Fct(NestedPolicy(), PathOf("no-such-folder/policy.xml")));
  // The failed save must not have created the missing folder either.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "no-such-folder"));

  // A failed element still lets the rest of the document be saved.
  {
    // Fails each attempt to add a Status element; the braces end the fault before the file is read
    // back.
    NUVXmlFaultScope fault([](NUVXmlFaultHook::Operation operation, const char* name) {
      return operation == NUVXmlFaultHook::Operation::kAddNode && std::string(name) == "Status";
    });
    EXPECT_FALSE(VORNKvoNuvPolicyExchangeToXmlDoc_Fct(NestedPolicy(), PathOf("partial.xml")));
  }
  VORNKvoPolicyExchange read;
  ASSERT_TRUE(VORNKvoNuvPolicyExchangeFromXmlDoc_Fct(PathOf("partial.xml"), read));
  // Compared with the full policy, only the status group S is gone. No name appears, because read
  // was never given one and the document's is not taken over.
  EXPECT_EQ(DescribePolicy(read), "Opt(G=Export;P(N=Top;P(T=Class;F(N=Fn;P(O=1;V=leaf;)))))");
}

}  // namespace
