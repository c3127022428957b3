/*
 * Runs the kvoxml command as a separate process and checks its exit status and the files it
 * leaves. Each test works in its own temporary folder: Run sends the command's output there, and
 * Read and Quoted address files in it. The document written by the sample command is the input for
 * roundtrip and info, so that step has to succeed first. Documents are compared as one line built
 * by Describe.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "tests/policy/PolicyTestSupport.h"

namespace {

class PolicyToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(KVOXML_TEST_TOOL).empty()) GTEST_SKIP() << "the kvoxml command is not built";
    folder_ =
        std::filesystem::temp_directory_path() /
        ("kvoxml-policy-tool-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    // GoogleTest calls TearDown even after SetUp has skipped the test; folder_ is still empty then
    // and nothing may be removed.
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  // Runs the command with arguments, stdout into the file named output.
  int Run(const std::string& arguments, const char* output = "stdout.txt") const {
    // Paths are put in single quotes so that spaces survive the shell. The arguments go in as they
    // are, so callers quote their paths with Quoted.
    const std::string command = std::string("'") + KVOXML_TEST_TOOL + "' " + arguments + " > '" +
                                (folder_ / output).string() + "' 2> '" +
                                (folder_ / "stderr.txt").string() + "'";
    // This is the raw status from std::system, not a plain exit code on POSIX, so the tests
    // compare it with zero and nothing else.
    return std::system(command.c_str());
  }
  // A file that cannot be opened reads as an empty string.
  std::string Read(const char* name) const {
    std::ifstream in(folder_ / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string Quoted(const char* name) const { return "'" + (folder_ / name).string() + "'"; }

  std::filesystem::path folder_;
};

// Ampersand and angle brackets stand unescaped here because Describe prints attribute values after
// parsing. The last option has neither a format, a function name nor a status, which covers
// optional parts being left out.
const char* const kSamplePolicyLine =
    "Policy{PolicyName=Sample translation policy,ProductVersion=2025.1}[Options{OptionCount=3}["
    "Option{GroupType=Import,FormatType=STEP,FunctionName=ReadGeometry,ParameterCount=2}["
    "OptionParameter{Ordinality=0,Type=Class,TypeName=GeometryOptions,Value=Solids,"
    "ParameterCount=2}["
    "ClassParameter{Type=Class,TypeName=SolidOptions,Value=Default,FunctionCount=1}["
    "ClassFunction{Type=Function,TypeName=HealGaps,Value=Enabled,ParameterCount=2}["
    "FunctionParameter{Ordinality=0,Type=Double,TypeName=MaxGap,Value=0.01}[] "
    "FunctionParameter{Ordinality=1,Type=Int,TypeName=Passes,Value=3}[]]] "
    "ClassParameter{Type=Bool,TypeName=KeepWires,Value=false}[]] "
    "OptionParameter{Ordinality=1,Type=Double,TypeName=Tolerance,Value=1e-06}[] "
    "Status{Introduced=2019.1,Deprecated=2024.1,RemovalTarget=2026.1}[]] "
    "Option{GroupType=Export,FormatType=Mesh,FunctionName=WriteUnits,ParameterCount=2}["
    "OptionParameter{Ordinality=0,Type=String,TypeName=LengthUnit,Value=Millimeter}[] "
    "OptionParameter{Ordinality=1,Type=String,TypeName=Label,Value=B\xc3\xbcgel & <Teil>}[] "
    "Status{Introduced=2022.2}[]] "
    "Option{GroupType=General,ParameterCount=0}[]]]";

std::string PolicyLineOf(const std::filesystem::path& file) {
  pugi::xml_document document;
  if (!document.load_file(file.c_str())) return "unreadable " + file.string();
  return policytest::Describe(document.child("PolicyExchange").child("Policy"));
}

TEST_F(PolicyToolTest, SampleWritesThePolicyAndRoundtripKeepsIt) {
  ASSERT_EQ(Run("sample " + Quoted("out")), 0) << Read("stderr.txt");
  EXPECT_NE(Read("stdout.txt").find("policy.xml"), std::string::npos);
  EXPECT_EQ(PolicyLineOf(folder_ / "out" / "policy.xml"), kSamplePolicyLine);

  ASSERT_EQ(Run("roundtrip " + Quoted("out/policy.xml") + " " + Quoted("again.xml")), 0)
      << Read("stderr.txt");
  EXPECT_EQ(PolicyLineOf(folder_ / "again.xml"), kSamplePolicyLine);
}

TEST_F(PolicyToolTest, InfoCountsOptionsAndParameters) {
  ASSERT_EQ(Run("sample " + Quoted("out")), 0) << Read("stderr.txt");
  ASSERT_EQ(Run("info --json " + Quoted("out/policy.xml"), "info.json"), 0) << Read("stderr.txt");
  const std::string json = Read("info.json");
  EXPECT_NE(json.find("\"kind\": \"policy-exchange\""), std::string::npos) << json;
  // The figures follow from the sample: two option parameters each for import and export make 4,
  // and the general option has no status, which leaves 2 statuses.
  for (const char* figure : {"\"name\": \"Sample translation policy\"", "\"options\": 3",
                             "\"statuses\": 2", "\"optionParameters\": 4", "\"classParameters\": 2",
                             "\"classFunctions\": 1", "\"functionParameters\": 2"}) {
    EXPECT_NE(json.find(figure), std::string::npos) << figure << " in " << json;
  }
}

TEST_F(PolicyToolTest, RoundtripRefusesAPolicyNestedTooDeep) {
  // Opening all elements before closing them gives one chain 1000 deep that is still well-formed
  // XML, so a parse error cannot be what makes the command refuse it.
  std::string nested;
  for (int i = 0; i < 1000; ++i) nested += "<ClassParameter>";
  for (int i = 0; i < 1000; ++i) nested += "</ClassParameter>";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // command reads it.
  std::ofstream(folder_ / "deep.xml")
      << "<PolicyExchange><Policy><Options><Option><OptionParameter>" << nested
      << "</OptionParameter></Option></Options></Policy></PolicyExchange>";
  EXPECT_NE(Run("roundtrip " + Quoted("deep.xml") + " " + Quoted("out.xml")), 0);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "out.xml"));
}

}  // namespace
