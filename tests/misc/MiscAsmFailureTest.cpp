/*
 * Makes chosen steps of the XML writing fail and checks what is left of the document and which
 * code is reported. One small product structure serves all tests, and a fault hook is asked by
 * operation and by element or attribute name whether a step shall fail. The faults are active only
 * inside the block around the write, and the document is examined afterwards. Together the tests
 * require that a failure stays local to its element while the result still reports it.
 */
#include <cstring>
#include <string>
#include <vector>

#include "tests/TestSupport.h"
#include "tests/misc/MiscAsmTestSupport.h"

#include <kvoxml/platform/xml/NUVXmlFaultHook.h>

namespace {

using Sequence = std::vector<std::string>;

// Pump (root misc data with one user set "RU")
//   S.1 -> S (sub-assembly with empty misc data; coloured instance)
//            P.1 -> P (part; misc data with configuration "C1")
//   P.2 -> P
class MiscAsmFailure : public ::testing::Test {
 protected:
  // Each kind of owner is covered once: a root with a set, a reference with empty misc data and an
  // instance with a configuration name. The cases below count on these names and on the order of
  // the instances.
  MiscAsmFailure() {
    product_.SetProductConfigurationName(L"D");
    auto* rootMisc = new VORNKvoPSReferenceMiscDataImpl();
    rootMisc->AddUserProperties().SetName(L"RU");
    product_.SetMiscDataImpl(rootMisc);
    const VORNKvoInputPSReference part = product_.AddPartReference(L"P");
    VORNKvoInputPSReference sub = product_.AddSubAssemblyReference(L"S");
    sub.SetMiscDataImpl(new VORNKvoPSReferenceMiscDataImpl());
    auto* instanceMisc = new VORNKvoPSInstanceMiscDataImpl();
    instanceMisc->SetConfigurationName(L"C1");
    sub.AddInstance(L"P.1", part).SetMiscDataImpl(instanceMisc);
    product_.AddRootInstance(L"S.1", sub).SetRGBColor(1, 2, 3);
    product_.AddRootInstance(L"P.2", part);
  }

  VORNKvoInputProductStructure product_{L"Pump"};
};

// The undisturbed walk. P.1 belongs to S and so comes before P.2.
const Sequence kAll = {"RootReferenceData:Pump", "InstanceData:S.1", "ReferenceData:S",
                       "InstanceData:P.1", "InstanceData:P.2"};

// The baseline for the fault cases: kAll is a meaningful expectation there only if it holds
// without faults.
TEST_F(MiscAsmFailure, NothingFailsWithoutFaults) {
  WrittenMiscAsm out;
  WriteMiscAsm(&product_, out);
  EXPECT_TRUE(out.result.IsSuccess());
  EXPECT_EQ(out.Sequence(), kAll);
}

// A failed element stops the writing below it, never that of its siblings or of
// the rest of the walk.
TEST_F(MiscAsmFailure, AFailedElementStopsItsOwnBranchOnly) {
  using Op = NUVXmlFaultHook::Operation;
  // One row describes a fault and its expected outcome. The sequence shows what survives across
  // the document, and the owner fields look closely at one element.
  struct Case {
    const char* label;
    Op operation;
    const char* failing;  // element or attribute name
    bool firstOnly;       // only its first occurrence fails
    int code;
    Sequence sequence;
    // The first main child of this name, with its attributes and child names
    // ("name=value" and names joined by spaces).
    const char* owner;
    // Counts only the main children of that name that were really written, so it shifts when an
    // element is lost: with S.1 missing, index 0 is P.1.
    int ownerIndex;
    const char* attributes;
    const char* children;
  };
  // Losing the instance S.1 or the element of S does not keep the walk out of S, so P.1 is there
  // in both cases. Faults on every "ConfigName" also hit the root, but the owner checked is P.1. A
  // failed property container gives VORN_INCOMPLETE, whereas a failed set inside one gives
  // VORN_NO_DATA and leaves the container in place.
  const Case cases[] = {
      {"root reference element",
       Op::kAddNode,
       "RootReferenceData",
       true,
       VORN_NO_DATA,
       {"InstanceData:S.1", "ReferenceData:S", "InstanceData:P.1", "InstanceData:P.2"},
       "InstanceData",
       0,
       "Name=S.1 Red=1 Green=2 Blue=3",
       "U V W T"},
      {"root reference name",
       Op::kAddNodeAttribute,
       "Name",
       true,
       VORN_NO_DATA,
       {"RootReferenceData:", "InstanceData:S.1", "ReferenceData:S", "InstanceData:P.1",
        "InstanceData:P.2"},
       "RootReferenceData",
       0,
       "ConfigName=D",
       "UserProperties BimProperties"},
      {"first instance element",
       Op::kAddNode,
       "InstanceData",
       true,
       VORN_NO_DATA,
       {"RootReferenceData:Pump", "ReferenceData:S", "InstanceData:P.1", "InstanceData:P.2"},
       "InstanceData",
       0,
       "Name=P.1 ConfigName=C1",
       "U V W T UserProperties BimProperties"},
      {"reference element",
       Op::kAddNode,
       "ReferenceData",
       true,
       VORN_NO_DATA,
       {"RootReferenceData:Pump", "InstanceData:S.1", "InstanceData:P.1", "InstanceData:P.2"},
       "InstanceData",
       1,
       "Name=P.1 ConfigName=C1",
       "U V W T UserProperties BimProperties"},
      {"colour", Op::kAddNodeAttribute, "Red", true, VORN_NO_DATA, kAll, "InstanceData", 0,
       "Name=S.1 Green=2 Blue=3", "U V W T"},
      {"first axis", Op::kAddNode, "U", true, VORN_NO_DATA, kAll, "InstanceData", 0,
       "Name=S.1 Red=1 Green=2 Blue=3", "V W T"},
      {"instance configuration name", Op::kAddNodeAttribute, "ConfigName", false, VORN_NO_DATA,
       kAll, "InstanceData", 1, "Name=P.1", "U V W T UserProperties BimProperties"},
      {"user property containers", Op::kAddNode, "UserProperties", false, VORN_INCOMPLETE, kAll,
       "RootReferenceData", 0, "Name=Pump ConfigName=D", "BimProperties"},
      {"BIM property containers", Op::kAddNode, "BimProperties", false, VORN_INCOMPLETE, kAll,
       "ReferenceData", 0, "Name=S", "UserProperties"},
      {"property set", Op::kAddNode, "Properties", true, VORN_NO_DATA, kAll, "RootReferenceData", 0,
       "Name=Pump ConfigName=D", "UserProperties BimProperties"},
  };
  for (const Case& c : cases) {
    WrittenMiscAsm out;
    {
      // Declared inside the block so that every case starts with no fault used up; the hook
      // changes it through its reference capture.
      bool failed = false;
      NUVXmlFaultScope fault([&](Op op, const char* name) {
        // Operation and name must both match, as the same name may be used for different
        // operations.
        if (op != c.operation || std::strcmp(name, c.failing) != 0) return false;
        // With firstOnly the hook fires once and later steps of that name succeed. Otherwise each
        // match fails.
        if (c.firstOnly && failed) return false;
        failed = true;
        return true;
      });
      WriteMiscAsm(&product_, out);
    }
    EXPECT_EQ(out.result.GetCode(), c.code) << c.label;
    EXPECT_EQ(out.Sequence(), c.sequence) << c.label;
    const pugi::xml_node owner = out.Nth(c.owner, c.ownerIndex);
    EXPECT_EQ(kvoxml_test::Attributes(owner), c.attributes) << c.label;
    EXPECT_EQ(kvoxml_test::ChildNames(owner), c.children) << c.label;
  }
}

TEST_F(MiscAsmFailure, FailedPartsOfAnElementLeaveTheRestOfIt) {
  using Op = NUVXmlFaultHook::Operation;
  WrittenMiscAsm out;
  {
    // The first "X" (on "U" of S.1) and the first "Count" (on the root's user
    // property set) fail.
    std::vector<std::string> pending = {"X", "Count"};
    // Each pending name fails once, because it is erased when it is hit. The return right after
    // the erase matters, as the iterator is no longer valid then.
    NUVXmlFaultScope fault([&](Op op, const char* name) {
      if (op != Op::kAddNodeAttribute) return false;
      for (auto it = pending.begin(); it != pending.end(); ++it) {
        if (*it == name) {
          pending.erase(it);
          return true;
        }
      }
      return false;
    });
    WriteMiscAsm(&product_, out);
  }
  EXPECT_EQ(out.result, VORN_NO_DATA);
  EXPECT_EQ(out.Sequence(), kAll);
  const pugi::xml_node instance = out.Nth("InstanceData", 0);
  // Only the lost attribute is missing: "U" keeps Y and Z, and the next axis is complete.
  EXPECT_EQ(kvoxml_test::Attributes(instance.child("U")), "Y=0 Z=0");
  EXPECT_EQ(kvoxml_test::Attributes(instance.child("V")), "X=0 Y=1 Z=0");
  const pugi::xml_node users = out.Nth("RootReferenceData", 0).child("UserProperties");
  // The container keeps its "Count" although the first one written fails, so the set's own count
  // must be written before that of its container.
  EXPECT_EQ(kvoxml_test::Attributes(users), "Count=1");
  EXPECT_EQ(kvoxml_test::Attributes(users.child("Properties")), "Name=RU");
  EXPECT_EQ(kvoxml_test::Attributes(out.Nth("RootReferenceData", 0).child("BimProperties")),
            "Count=0");
}

}  // namespace
