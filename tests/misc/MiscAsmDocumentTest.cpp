/*
 * Checks the XML that the assembly misc-data generator writes for a product structure built in
 * memory. A test fills the structure with references, instances and misc data, writes it once the
 * input is complete, and then compares the flat list of elements, their attributes and their
 * children with exact expectations. Attribute and child lists are compared in order, so these
 * tests fix the order of the output as well as its content. Most of them share a fixture that
 * holds one product named "Pump" and the last document written. The cases run from missing or
 * empty input through shared, cyclic and very deep structures to copies of the generator.
 */
#include <iterator>
#include <string>
#include <vector>

#include "tests/TestSupport.h"
#include "tests/misc/MiscAsmTestSupport.h"

namespace {

using Sequence = std::vector<std::string>;

// The lists compare in order, so X, Y, Z is the required attribute order. Together with kZero
// these are also what an instance gets when no position was ever set on it.
const AttributeList kIdentityU = {{"X", "1"}, {"Y", "0"}, {"Z", "0"}};
const AttributeList kIdentityV = {{"X", "0"}, {"Y", "1"}, {"Z", "0"}};
const AttributeList kIdentityW = {{"X", "0"}, {"Y", "0"}, {"Z", "1"}};
const AttributeList kZero = {{"X", "0"}, {"Y", "0"}, {"Z", "0"}};

// The product and the output are members, so each test starts with a fresh "Pump" and nothing
// written. A test changes product_ first, since only what is there when Write runs reaches out_.
class MiscAsmDocument : public ::testing::Test {
 protected:
  // Passes the structure by address, so the product can be extended and written again. A second
  // call leaves only the new document in out_, which lets element indexes start from 0 again.
  void Write() { WriteMiscAsm(&product_, out_); }

  VORNKvoInputProductStructure product_{L"Pump"};
  WrittenMiscAsm out_;
};

// A null structure and a default-constructed one must behave alike: the result is VORN_NO_DATA,
// yet the main element exists and is bare. The ASSERT on Main() guards the two checks after it,
// which would otherwise also pass on a null node.
TEST(MiscAsmGenerator, WithoutStructureOrImplementationWritesNothing) {
  const VORNKvoInputProductStructure noImplementation;
  const VORNKvoInputProductStructure* const structures[] = {nullptr, &noImplementation};
  for (const VORNKvoInputProductStructure* structure : structures) {
    WrittenMiscAsm out;
    WriteMiscAsm(structure, out);
    EXPECT_EQ(out.result, VORN_NO_DATA);
    ASSERT_TRUE(out.Main());
    EXPECT_TRUE(ChildNames(out.Main()).empty());
    EXPECT_FALSE(out.Main().first_attribute());
  }
}

// Both instances place the same part, and neither is followed by a "ReferenceData" element. That
// element appears for sub-assemblies, while a part without misc data shows up through its
// instances alone.
TEST_F(MiscAsmDocument, PartInstancesWithoutMiscDataFollowTheRootReference) {
  product_.SetProductConfigurationName(L"Default");
  const VORNKvoInputPSReference housing = product_.AddPartReference(L"Housing");
  product_.AddRootInstance(L"Housing.1", housing);
  product_.AddRootInstance(L"Housing.2", housing);
  Write();
  EXPECT_TRUE(out_.result.IsSuccess());
  EXPECT_EQ(out_.Sequence(), (Sequence{"RootReferenceData:Pump", "InstanceData:Housing.1",
                                       "InstanceData:Housing.2"}));
  // The root carries the product name and the configuration name as attributes, and without misc
  // data it gets no property containers at all, not even empty ones.
  const pugi::xml_node root = out_.Nth("RootReferenceData", 0);
  EXPECT_EQ(Attributes(root), (AttributeList{{"Name", "Pump"}, {"ConfigName", "Default"}}));
  EXPECT_TRUE(ChildNames(root).empty());
  const pugi::xml_node instance = out_.Nth("InstanceData", 1);
  EXPECT_EQ(Attributes(instance), (AttributeList{{"Name", "Housing.2"}}));
  // The four position elements are written although no matrix was set. The defaults are the
  // identity rotation and a zero translation, so a consumer can rely on finding them.
  EXPECT_EQ(ChildNames(instance), (NameList{"U", "V", "W", "T"}));
  EXPECT_EQ(Attributes(instance.child("U")), kIdentityU);
  EXPECT_EQ(Attributes(instance.child("V")), kIdentityV);
  EXPECT_EQ(Attributes(instance.child("W")), kIdentityW);
  EXPECT_EQ(Attributes(instance.child("T")), kZero);
}

// The configuration name was never set, but the attribute is still written with an empty value.
// That differs from an instance, where a missing configuration name leaves the attribute out.
TEST_F(MiscAsmDocument, AnEmptyProductWritesItsRootReferenceOnly) {
  Write();
  EXPECT_TRUE(out_.result.IsSuccess());
  EXPECT_EQ(out_.Sequence(), (Sequence{"RootReferenceData:Pump"}));
  EXPECT_EQ(Attributes(out_.Nth("RootReferenceData", 0)),
            (AttributeList{{"Name", "Pump"}, {"ConfigName", ""}}));
}

// The elements stand flat under the main element in depth-first order, and a
// sub-assembly is written once for every instance that places it.
TEST_F(MiscAsmDocument, WalkWritesEveryUseDepthFirst) {
  // Drive is placed three times, twice in the root and once inside Frame, and Bolt is placed both
  // in sub-assemblies and directly in the root. Empty has no instances, which tests a sub-assembly
  // with nothing to walk into.
  const VORNKvoInputPSReference bolt = product_.AddPartReference(L"Bolt");
  VORNKvoInputPSReference drive = product_.AddSubAssemblyReference(L"Drive");
  VORNKvoInputPSReference frame = product_.AddSubAssemblyReference(L"Frame");
  const VORNKvoInputPSReference empty = product_.AddSubAssemblyReference(L"Empty");
  // Instances are added through handles after the references were created, and they still reach
  // the product. The order of these calls decides the order of siblings in the document.
  drive.AddInstance(L"Bolt.1", bolt);
  drive.AddInstance(L"Bolt.2", bolt);
  frame.AddInstance(L"Drive.3", drive);
  frame.AddInstance(L"Bolt.3", bolt);
  product_.AddRootInstance(L"Drive.1", drive);
  product_.AddRootInstance(L"Bolt.4", bolt);
  product_.AddRootInstance(L"Frame.1", frame);
  product_.AddRootInstance(L"Drive.2", drive);
  product_.AddRootInstance(L"Empty.1", empty);
  Write();
  EXPECT_TRUE(out_.result.IsSuccess());
  // Each sub-assembly instance is followed by its reference and then by the contents of that
  // reference, before the next sibling. Frame.1 therefore yields Drive.3, Drive's data and its two
  // bolts, and only then Bolt.3. Drive's block of three elements occurs three times, once per use,
  // and Empty.1 is followed by its reference alone.
  EXPECT_EQ(out_.Sequence(),
            (Sequence{"RootReferenceData:Pump",                       //
                      "InstanceData:Drive.1", "ReferenceData:Drive",  //
                      "InstanceData:Bolt.1", "InstanceData:Bolt.2",   //
                      "InstanceData:Bolt.4",                          //
                      "InstanceData:Frame.1", "ReferenceData:Frame",  //
                      "InstanceData:Drive.3", "ReferenceData:Drive",  //
                      "InstanceData:Bolt.1", "InstanceData:Bolt.2",   //
                      "InstanceData:Bolt.3",                          //
                      "InstanceData:Drive.2", "ReferenceData:Drive",  //
                      "InstanceData:Bolt.1", "InstanceData:Bolt.2",   //
                      "InstanceData:Empty.1", "ReferenceData:Empty"}));
  // Without misc data a reference holds its name only.
  const pugi::xml_node reference = out_.Nth("ReferenceData", 0);
  EXPECT_EQ(Attributes(reference), (AttributeList{{"Name", "Drive"}}));
  EXPECT_TRUE(ChildNames(reference).empty());
}

// Optional attributes appear only if the matching setter was called, whatever value was passed. An
// alpha of 0 and a suppressed state of false are therefore written, while Plain gets nothing but
// its name.
TEST_F(MiscAsmDocument, InstanceWritesOnlyWhatTheStructureReports) {
  const VORNKvoInputPSReference part = product_.AddPartReference(L"P");
  product_.AddRootInstance(L"Plain", part);
  VORNKvoInputPSInstance full = product_.AddRootInstance(L"Full", part);
  full.SetPersistentName(L"Full:1");
  full.SetRGBColor(255, 0, 0);
  full.SetAlphaColor(128);
  // The document states visibility the other way round from the structure: hidden true becomes
  // "IsShow" false, and hidden false on Shown becomes "IsShow" true.
  full.SetHidden(true);
  full.SetSuppressed(false);
  VORNKvoInputPSInstance shown = product_.AddRootInstance(L"Shown", part);
  shown.SetHidden(false);
  shown.SetSuppressed(true);
  product_.AddRootInstance(L"Alpha", part).SetAlphaColor(0);
  // Colour components are written as given, without clamping to 255: 65535 and 300 come out
  // unchanged. The three components belong together, but alpha is independent of them and stays
  // absent here.
  product_.AddRootInstance(L"Colour", part).SetRGBColor(65535, 7, 300);
  Write();
  EXPECT_TRUE(out_.result.IsSuccess());
  const AttributeList expected[] = {
      {{"Name", "Plain"}},
      {{"Name", "Full"},
       {"PersistentName", "Full:1"},
       {"Red", "255"},
       {"Green", "0"},
       {"Blue", "0"},
       {"Alpha", "128"},
       {"IsShow", "false"},
       {"IsSuppressed", "false"}},
      {{"Name", "Shown"}, {"IsShow", "true"}, {"IsSuppressed", "true"}},
      {{"Name", "Alpha"}, {"Alpha", "0"}},
      {{"Name", "Colour"}, {"Red", "65535"}, {"Green", "7"}, {"Blue", "300"}},
  };
  // The index works because the walk writes root instances in the order they were added and a part
  // adds no instances of its own. A new entry in expected needs a product instance at the same
  // place and a higher loop bound.
  for (int i = 0; i < 5; ++i) {
    const pugi::xml_node instance = out_.Nth("InstanceData", i);
    EXPECT_EQ(Attributes(instance), expected[i]) << i;
    EXPECT_EQ(ChildNames(instance), (NameList{"U", "V", "W", "T"})) << i;
  }
}

// "U", "V" and "W" are the columns of the rotation (its rows as the structure
// holds them), "T" the translation.
TEST_F(MiscAsmDocument, PositionWritesRotationColumnsAndTranslation) {
  // The matrix is given by rows, as the setter takes it, and u, v, w hold the expected columns.
  // The name doubles as the instance name and as the label of a failing check.
  struct Case {
    const char* name;
    double matrix[3][3];
    double translation[3];
    AttributeList u, v, w, t;
  };
  // The quarter turn shows the transposition: its rows are (0, -1, 0), (1, 0, 0), (0, 0, 1), so
  // "U" is the first column (0, 1, 0) and "V" the second (-1, 0, 0). Written by rows, the two
  // would be swapped in sign. The general case has nine different values, so any mixed-up index
  // shows, and it also fixes the number format: 5e-7 is written as 5e-07 and 1e+20 keeps its
  // exponent.
  const Case cases[] = {
      {"identity",
       {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
       {0, 0, 0},
       kIdentityU,
       kIdentityV,
       kIdentityW,
       kZero},
      {"quarter turn",
       {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
       {250.5, 0, 120},
       {{"X", "0"}, {"Y", "1"}, {"Z", "0"}},
       {{"X", "-1"}, {"Y", "0"}, {"Z", "0"}},
       kIdentityW,
       {{"X", "250.5"}, {"Y", "0"}, {"Z", "120"}}},
      {"general",
       {{0.125, 2, -3.5}, {4, 5e-7, 6}, {7, 8, 1e+20}},
       {-0.001, 1.5, -2.25},
       {{"X", "0.125"}, {"Y", "4"}, {"Z", "7"}},
       {{"X", "2"}, {"Y", "5e-07"}, {"Z", "8"}},
       {{"X", "-3.5"}, {"Y", "6"}, {"Z", "1e+20"}},
       {{"X", "-0.001"}, {"Y", "1.5"}, {"Z", "-2.25"}}},
  };
  const VORNKvoInputPSReference part = product_.AddPartReference(L"P");
  // All cases go into one product and are written in one document, so a position that leaked from
  // one instance to the next would show up as well.
  for (const Case& c : cases) {
    product_.AddRootInstance(VORNString::FromUtf8(c.name), part)
        .SetInstancePositionMatrix(c.matrix, c.translation);
  }
  Write();
  EXPECT_TRUE(out_.result.IsSuccess());
  int i = 0;
  // Reads the instances back in the order of the first loop, so i counts the "InstanceData"
  // elements in step with the cases.
  for (const Case& c : cases) {
    const pugi::xml_node instance = out_.Nth("InstanceData", i++);
    EXPECT_EQ(Attributes(instance.child("U")), c.u) << c.name;
    EXPECT_EQ(Attributes(instance.child("V")), c.v) << c.name;
    EXPECT_EQ(Attributes(instance.child("W")), c.w) << c.name;
    EXPECT_EQ(Attributes(instance.child("T")), c.t) << c.name;
  }
}

TEST_F(MiscAsmDocument, PositionsUseAPointUnderACommaLocale) {
  // The locale has to be in force before Write, as it is the formatting of the numbers that is
  // tested. Where the system has no such locale the test is skipped, since it would prove nothing.
  kvoxml_test::CommaLocale comma;
  if (!comma.Available()) GTEST_SKIP() << "no locale with a comma as decimal separator";
  const VORNKvoInputPSReference part = product_.AddPartReference(L"P");
  const double matrix[3][3] = {{0.5, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const double translation[3] = {1.25, -2.5, 1e-3};
  product_.AddRootInstance(L"P.1", part).SetInstancePositionMatrix(matrix, translation);
  Write();
  // The writer must not reach its decimal point by leaving another locale behind: after the call
  // the current one is still the comma locale.
  EXPECT_EQ(kvoxml_test::CommaLocale::Current(), comma.Name());
  const pugi::xml_node instance = out_.Nth("InstanceData", 0);
  EXPECT_EQ(Attributes(instance.child("U")), (AttributeList{{"X", "0.5"}, {"Y", "0"}, {"Z", "0"}}));
  EXPECT_EQ(Attributes(instance.child("T")),
            (AttributeList{{"X", "1.25"}, {"Y", "-2.5"}, {"Z", "0.001"}}));
}

// Fills a set of each kind with the given names.
template <typename MiscData>
void AddSets(MiscData& misc, const wchar_t* user, const wchar_t* bim) {
  // The add calls return a reference into the misc data, so the set is named and filled in place.
  // As a template the function serves reference and instance misc data alike, which offer the same
  // two add methods.
  VORNKvoMiscUserProperties& userSet = misc.AddUserProperties();
  userSet.SetName(user);
  userSet.AddProperty(VORNKvoMiscPropertyData(L"Mass", L"12.5", VORNKvoMiscPropertyType::kDouble));
  // The value holds characters that XML must escape. ExpectSets looks for the plain text again
  // after parsing, so a missing or a doubled escape would fail there.
  userSet.AddProperty(
      VORNKvoMiscPropertyData(L"Vendor", L"A & B <Ltd>", VORNKvoMiscPropertyType::kString));
  VORNKvoMiscBimPropertiesData& bimSet = misc.AddBimProperties();
  bimSet.SetName(bim);
  bimSet.AddProperty(VORNKvoMiscBimPropertyData(L"Width", L"300", VORNKvoMiscPropertyType::kInteger,
                                                VORNKvoMiscPropertyValueType::kLength, L"mm"));
  // The unknown value type and the empty unit are still expected as "ValueType" and "Unit"
  // attributes, unlike the optional attributes of an instance.
  bimSet.AddProperty(VORNKvoMiscBimPropertyData(L"Fire", L"true", VORNKvoMiscPropertyType::kBoolean,
                                                VORNKvoMiscPropertyValueType::kUnknown, L""));
}

// The "UserProperties" and "BimProperties" children that AddSets gives.
void ExpectSets(const pugi::xml_node owner, const char* user, const char* bim) {
  // The "Count" of the container is the number of sets and the "Count" of a set the number of its
  // properties, hence 1 and 2. Properties keep the order in which AddSets added them, so
  // first_child is "Mass" and last_child is "Vendor".
  const pugi::xml_node users = owner.child("UserProperties");
  EXPECT_EQ(Attributes(users), (AttributeList{{"Count", "1"}}));
  EXPECT_EQ(ChildNames(users), (NameList{"Properties"}));
  const pugi::xml_node userSet = users.child("Properties");
  EXPECT_EQ(Attributes(userSet), (AttributeList{{"Name", user}, {"Count", "2"}}));
  EXPECT_EQ(ChildNames(userSet), (NameList{"Property", "Property"}));
  EXPECT_EQ(Attributes(userSet.first_child()),
            (AttributeList{{"Name", "Mass"}, {"Type", "Double"}, {"Value", "12.5"}}));
  EXPECT_EQ(Attributes(userSet.last_child()),
            (AttributeList{{"Name", "Vendor"}, {"Type", "String"}, {"Value", "A & B <Ltd>"}}));

  const pugi::xml_node bims = owner.child("BimProperties");
  EXPECT_EQ(Attributes(bims), (AttributeList{{"Count", "1"}}));
  const pugi::xml_node bimSet = bims.child("Properties");
  // BIM sets use the same element names as user sets, "Properties" and "Property", and differ by
  // their container and by the two extra attributes on each property.
  EXPECT_EQ(Attributes(bimSet), (AttributeList{{"Name", bim}, {"Count", "2"}}));
  EXPECT_EQ(Attributes(bimSet.first_child()), (AttributeList{{"Name", "Width"},
                                                             {"Type", "Integer"},
                                                             {"Value", "300"},
                                                             {"ValueType", "Length"},
                                                             {"Unit", "mm"}}));
  EXPECT_EQ(Attributes(bimSet.last_child()), (AttributeList{{"Name", "Fire"},
                                                            {"Type", "Boolean"},
                                                            {"Value", "true"},
                                                            {"ValueType", "Unknown"},
                                                            {"Unit", ""}}));
}

// The three owners get differently named sets, so data written under the wrong owner is noticed.
TEST_F(MiscAsmDocument, PropertySetsOnRootReferencesAndInstances) {
  product_.SetProductConfigurationName(L"Service");
  // Misc data is created with new, filled, and handed over as a raw pointer, and the test does not
  // delete it afterwards.
  auto* rootMisc = new VORNKvoPSReferenceMiscDataImpl();
  AddSets(*rootMisc, L"Root user", L"Root BIM");
  product_.SetMiscDataImpl(rootMisc);
  VORNKvoInputPSReference drive = product_.AddSubAssemblyReference(L"Drive");
  auto* driveMisc = new VORNKvoPSReferenceMiscDataImpl();
  AddSets(*driveMisc, L"Drive user", L"Drive BIM");
  drive.SetMiscDataImpl(driveMisc);
  VORNKvoInputPSInstance instance = product_.AddRootInstance(L"Drive.1", drive);
  instance.SetSuppressed(true);
  auto* instanceMisc = new VORNKvoPSInstanceMiscDataImpl();
  instanceMisc->SetConfigurationName(L"Geared");
  AddSets(*instanceMisc, L"Instance user", L"Instance BIM");
  instance.SetMiscDataImpl(instanceMisc);
  Write();
  EXPECT_TRUE(out_.result.IsSuccess());
  EXPECT_EQ(out_.Sequence(),
            (Sequence{"RootReferenceData:Pump", "InstanceData:Drive.1", "ReferenceData:Drive"}));

  const pugi::xml_node root = out_.Nth("RootReferenceData", 0);
  EXPECT_EQ(Attributes(root), (AttributeList{{"Name", "Pump"}, {"ConfigName", "Service"}}));
  EXPECT_EQ(ChildNames(root), (NameList{"UserProperties", "BimProperties"}));
  ExpectSets(root, "Root user", "Root BIM");

  const pugi::xml_node placed = out_.Nth("InstanceData", 0);
  // "ConfigName" comes from the misc data of the instance and follows the attributes of the
  // instance itself. On the root it comes from the product instead.
  EXPECT_EQ(
      Attributes(placed),
      (AttributeList{{"Name", "Drive.1"}, {"IsSuppressed", "true"}, {"ConfigName", "Geared"}}));
  // The position elements come before the property containers, and the user container before the
  // BIM one.
  EXPECT_EQ(ChildNames(placed), (NameList{"U", "V", "W", "T", "UserProperties", "BimProperties"}));
  ExpectSets(placed, "Instance user", "Instance BIM");

  const pugi::xml_node reference = out_.Nth("ReferenceData", 0);
  // A plain reference has no configuration name, even with misc data attached.
  EXPECT_EQ(Attributes(reference), (AttributeList{{"Name", "Drive"}}));
  EXPECT_EQ(ChildNames(reference), (NameList{"UserProperties", "BimProperties"}));
  ExpectSets(reference, "Drive user", "Drive BIM");
}

// Misc data without sets still writes both containers with "Count" 0; an
// instance whose misc data has no configuration name writes none and its
// failure reaches the result.
TEST_F(MiscAsmDocument, EmptyMiscDataWritesEmptyContainers) {
  const VORNKvoInputPSReference part = product_.AddPartReference(L"P");
  VORNKvoInputPSReference sub = product_.AddSubAssemblyReference(L"S");
  sub.SetMiscDataImpl(new VORNKvoPSReferenceMiscDataImpl());
  product_.SetMiscDataImpl(new VORNKvoPSReferenceMiscDataImpl());
  VORNKvoInputPSInstance configured = sub.AddInstance(L"Configured", part);
  auto* configuredMisc = new VORNKvoPSInstanceMiscDataImpl();
  // An empty name that was set counts as a name: the attribute is written empty and the result
  // stays a success. The second half of the test shows the contrast with a name that was never
  // set.
  configuredMisc->SetConfigurationName(L"");
  configured.SetMiscDataImpl(configuredMisc);
  product_.AddRootInstance(L"S.1", sub);
  Write();
  EXPECT_TRUE(out_.result.IsSuccess());
  // Index 1 is Configured, because S.1 is written first and the walk then enters S.
  for (const pugi::xml_node owner : {out_.Nth("RootReferenceData", 0), out_.Nth("ReferenceData", 0),
                                     out_.Nth("InstanceData", 1)}) {
    EXPECT_EQ(Attributes(owner.child("UserProperties")), (AttributeList{{"Count", "0"}}));
    EXPECT_EQ(Attributes(owner.child("BimProperties")), (AttributeList{{"Count", "0"}}));
    EXPECT_TRUE(ChildNames(owner.child("UserProperties")).empty());
  }
  EXPECT_EQ(Attributes(out_.Nth("InstanceData", 1)),
            (AttributeList{{"Name", "Configured"}, {"ConfigName", ""}}));

  // Without a configuration name.
  product_.AddRootInstance(L"Unconfigured", part)
      .SetMiscDataImpl(new VORNKvoPSInstanceMiscDataImpl());
  // Writes the extended product again. Unconfigured was added to the root after S.1, so it follows
  // everything below S.1 and has index 2.
  Write();
  EXPECT_EQ(out_.result, VORN_NO_DATA);
  const pugi::xml_node unconfigured = out_.Nth("InstanceData", 2);
  // The failure costs only the "ConfigName" attribute; position and containers of the same
  // instance are still written.
  EXPECT_EQ(Attributes(unconfigured), (AttributeList{{"Name", "Unconfigured"}}));
  EXPECT_EQ(ChildNames(unconfigured),
            (NameList{"U", "V", "W", "T", "UserProperties", "BimProperties"}));
  EXPECT_EQ(Attributes(unconfigured.child("BimProperties")), (AttributeList{{"Count", "0"}}));
}

// A damaged structure whose sub-assemblies contain themselves: the instance that
// closes a cycle is written but not walked into, the walk goes on with its
// siblings, and the result is a failure.
TEST_F(MiscAsmDocument, CyclesEndWithAFailure) {
  const VORNKvoInputPSReference part = product_.AddPartReference(L"P");
  VORNKvoInputPSReference a = product_.AddSubAssemblyReference(L"A");
  VORNKvoInputPSReference b = product_.AddSubAssemblyReference(L"B");
  VORNKvoInputPSReference self = product_.AddSubAssemblyReference(L"Self");
  // A and B contain each other and Self contains itself. The part added after each closing
  // instance shows whether the walk goes on past the cycle.
  a.AddInstance(L"B.1", b);
  a.AddInstance(L"P.1", part);
  b.AddInstance(L"A.2", a);
  b.AddInstance(L"P.2", part);
  self.AddInstance(L"Self.2", self);
  product_.AddRootInstance(L"A.1", a);
  product_.AddRootInstance(L"Self.1", self);
  product_.AddRootInstance(L"B.3", b);
  Write();
  EXPECT_EQ(out_.result, VORN_NO_DATA);
  // A.2 below B.1 closes the cycle, so it has no "ReferenceData" after it, and P.2 and P.1 follow.
  // Below B.3 the roles change: A is not on the path there, so A.2 is entered and B.1 closes the
  // cycle. The check thus looks at the references on the current path, not at all those already
  // visited.
  EXPECT_EQ(out_.Sequence(),
            (Sequence{"RootReferenceData:Pump",                                    //
                      "InstanceData:A.1", "ReferenceData:A",                       //
                      "InstanceData:B.1", "ReferenceData:B",                       //
                      "InstanceData:A.2", "InstanceData:P.2", "InstanceData:P.1",  //
                      "InstanceData:Self.1", "ReferenceData:Self",                 //
                      "InstanceData:Self.2",                                       //
                      "InstanceData:B.3", "ReferenceData:B",                       //
                      "InstanceData:A.2", "ReferenceData:A",                       //
                      "InstanceData:B.1", "InstanceData:P.1", "InstanceData:P.2"}));
}

TEST_F(MiscAsmDocument, DeepNestingDoesNotExhaustTheStack) {
  // All references are named "C" on purpose or not, but they are distinct objects, so equal names
  // along one path must not be taken for a cycle.
  VORNKvoInputPSReference last = product_.AddSubAssemblyReference(L"C");
  product_.AddRootInstance(L"C.0", last);
  const int depth = 100000;
  for (int i = 0; i < depth; ++i) {
    VORNKvoInputPSReference next = product_.AddSubAssemblyReference(L"C");
    last.AddInstance(L"C.1", next);
    // The handle moves one level down, and the next instance is added to the reference just
    // created. This builds a chain, with one child on each level.
    last = next;
  }
  Write();
  EXPECT_TRUE(out_.result.IsSuccess());
  const auto children = out_.Main().children();
  // The root reference counts 1, and each of the 100001 sub-assemblies, the first one included,
  // gives an instance and a reference: 1 + 2 * 100001 = 200003.
  EXPECT_EQ(std::distance(children.begin(), children.end()), 1 + 2 * (depth + 1));
  EXPECT_STREQ(out_.Main().last_child().name(), "ReferenceData");
}

// The generator shares the structure: what changes after it was made is written,
// and a copy writes the same document.
TEST_F(MiscAsmDocument, GeneratorAndItsCopiesShareTheStructure) {
  const VORNKvoInputPSReference part = product_.AddPartReference(L"P");
  // Made before the instance "Late" exists, so a generator that took a snapshot here would miss
  // it.
  NUVXmlGeneratorMiscAsm generator(&product_);
  product_.AddRootInstance(L"Late", part);
  NUVXmlGeneratorMiscAsm copy(generator);
  // Starts without a structure, so its output can come only from the assignment that follows.
  NUVXmlGeneratorMiscAsm assigned(nullptr);
  assigned = generator;
  EXPECT_EQ(generator.GetMainNodeName(), MOLUnicodeString("MiscDataAsm"));
  std::string texts[3];
  NUVXmlGeneratorMiscAsm* generators[] = {&generator, &copy, &assigned};
  for (int i = 0; i < 3; ++i) {
    WrittenMiscAsm out;
    WriteMiscAsm(*generators[i], out);
    EXPECT_TRUE(out.result.IsSuccess());
    EXPECT_EQ(out.Sequence(), (Sequence{"RootReferenceData:Pump", "InstanceData:Late"}));
    texts[i] = out.text;
  }
  // Comparing the whole text also covers formatting and attributes that the sequence check does
  // not look at.
  EXPECT_EQ(texts[1], texts[0]);
  EXPECT_EQ(texts[2], texts[0]);
}

}  // namespace
