/*
 * Checks the in-memory product structure: references are created on the product, instances place
 * them under the root or inside sub-assemblies, and small handles give access to both. Handles and
 * copies share one implementation, so the tests write through one handle and read through another.
 * Calls that cannot be carried out return an empty handle, getters of optional values return
 * false, and only the lookup by identifier throws.
 */
#include <gtest/gtest.h>

#include <string>

#include <kvoxml/platform/assembly/MOLError.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReference.h>
#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/assembly/VORNKvoPSInstanceMiscDataImpl.h>
#include <kvoxml/platform/assembly/VORNKvoPSReferenceMiscDataImpl.h>
#include <kvoxml/platform/assembly/VORNVisualizationAsmReferenceArray.h>

namespace {

// Identifiers count up from 1 in the order of creation, parts and sub-assemblies together. Frame
// is placed twice but exists once, so the product has two root instances and still two references.
TEST(ProductStructure, FillingBuildsTheTreeThroughSharedHandles) {
  VORNKvoInputProductStructure product(L"Pump");
  const VORNKvoInputPSReference bolt = product.AddPartReference(L"Bolt");
  VORNKvoInputPSReference frame = product.AddSubAssemblyReference(L"Frame");
  EXPECT_EQ(bolt.GetUniqueID(), 1u);
  EXPECT_EQ(frame.GetUniqueID(), 2u);
  EXPECT_TRUE(bolt.IsPart());
  EXPECT_FALSE(frame.IsPart());

  frame.AddInstance(L"Bolt.1", bolt);
  frame.AddInstance(L"Bolt.2", bolt).SetHidden(true);
  product.AddRootInstance(L"Frame.1", frame);
  product.AddRootInstance(L"Frame.2", frame);

  ASSERT_EQ(product.GetRootInstancesCount(), 2);
  const VORNKvoInputPSReference placed = product.GetRootInstance(1).GetReference();
  EXPECT_EQ(placed.GetUniqueID(), frame.GetUniqueID());
  ASSERT_EQ(placed.GetInstancesCount(), 2);
  EXPECT_EQ(placed.GetInstance(1).GetInstanceName(), VORNString(L"Bolt.2"));
  bool hidden = false;
  EXPECT_TRUE(placed.GetInstance(1).GetHidden(hidden));
  EXPECT_TRUE(hidden);
  // The return value says whether the flag was ever set, and the parameter carries the flag
  // itself. Bolt.1 was never given one, so the call answers false.
  EXPECT_FALSE(placed.GetInstance(0).GetHidden(hidden));

  // A change through one handle shows through every other.
  frame.SetReferenceName(L"Base frame");
  EXPECT_EQ(product.GetRootInstance(0).GetReference().GetReferenceName(),
            VORNString(L"Base frame"));
  EXPECT_EQ(product.GetReferencesCount(), 2);
  EXPECT_EQ(product.GetReference(0).GetReferenceName(), VORNString(L"Bolt"));
}

// A reference can be placed only within the structure that created it, and only under a
// sub-assembly or the root. A refusal shows as an empty instance, without an exception.
TEST(ProductStructure, AddersRefuseWhatCannotBePlaced) {
  VORNKvoInputProductStructure product(L"P");
  VORNKvoInputProductStructure other(L"Q");
  VORNKvoInputPSReference part = product.AddPartReference(L"Part");
  VORNKvoInputPSReference sub = product.AddSubAssemblyReference(L"Sub");
  const VORNKvoInputPSReference foreign = other.AddPartReference(L"Foreign");
  const VORNKvoInputPSReference empty;
  VORNKvoInputPSReference emptyParent;
  // The adders run while the table is being built, from top to bottom, so all six attempts are
  // over before the first check.
  const struct {
    const char* label;
    VORNKvoInputPSInstance added;
  } cases[] = {
      {"instance in a part", part.AddInstance(L"x", sub)},
      {"reference of another structure", sub.AddInstance(L"x", foreign)},
      {"empty reference", sub.AddInstance(L"x", empty)},
      {"empty parent", emptyParent.AddInstance(L"x", part)},
      {"root of another structure", product.AddRootInstance(L"x", foreign)},
      {"empty root reference", product.AddRootInstance(L"x", empty)},
  };
  for (const auto& c : cases) EXPECT_TRUE(c.added.IsEmpty()) << c.label;
  // A refused call must not leave a half-added instance behind, so the counts have to be zero as
  // well.
  EXPECT_EQ(part.GetInstancesCount(), 0);
  EXPECT_EQ(sub.GetInstancesCount(), 0);
  EXPECT_EQ(product.GetRootInstancesCount(), 0);
  // A sub-assembly may be placed inside itself: writers guard against the cycle.
  EXPECT_FALSE(sub.AddInstance(L"self", sub).IsEmpty());
}

TEST(ProductStructure, HandlesKeepTheStructureAlive) {
  // Declared outside the block so that it is the one handle left once the product and the other
  // handles are gone. Reaching Leaf through it shows that the whole tree survives, not just the
  // instance it refers to.
  VORNKvoInputPSInstance instance;
  {
    VORNKvoInputProductStructure product(L"Gone");
    VORNKvoInputPSReference sub = product.AddSubAssemblyReference(L"Sub");
    sub.AddInstance(L"Leaf.1", product.AddPartReference(L"Leaf"));
    instance = product.AddRootInstance(L"Sub.1", sub);
  }
  const VORNKvoInputPSReference sub = instance.GetReference();
  EXPECT_EQ(sub.GetReferenceName(), VORNString(L"Sub"));
  EXPECT_EQ(sub.GetInstance(0).GetReference().GetReferenceName(), VORNString(L"Leaf"));
}

// The same expectations apply to an instance with nothing set and to a handle that refers to no
// instance, so callers need no separate test for emptiness before they read.
TEST(ProductStructure, UnsetValuesLeaveOutParametersAlone) {
  VORNKvoInputProductStructure product(L"P");
  const VORNKvoInputPSInstance instance =
      product.AddRootInstance(L"I", product.AddPartReference(L"R"));
  const VORNKvoInputPSInstance empty;
  for (const VORNKvoInputPSInstance* i : {&instance, &empty}) {
    // The variables start with values that no default would produce, so a getter that wrote
    // something before answering false would be noticed.
    VORNString name = L"kept";
    unsigned short r = 127, g = 127, b = 127, a = 127;
    bool flag = true;
    EXPECT_FALSE(i->GetPersistentName(name));
    EXPECT_FALSE(i->GetRGBColor(r, g, b));
    EXPECT_FALSE(i->GetAlphaColor(a));
    EXPECT_FALSE(i->GetHidden(flag));
    EXPECT_FALSE(i->GetSuppressed(flag));
    EXPECT_EQ(name, VORNString(L"kept"));
    EXPECT_EQ(r + g + b + a, 4 * 127);
    EXPECT_TRUE(flag);
    EXPECT_EQ(i->GetMiscDataImpl(), nullptr);
    // The placement is the identity without offset.
    double m[3][3] = {};
    // Unlike the optional values, the placement is always written. The nines, and the zeros in the
    // matrix, make sure that the identity really comes from the call.
    double t[3] = {9, 9, 9};
    i->GetInstancePositionMatrix(m, t);
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) EXPECT_EQ(m[row][col], row == col ? 1.0 : 0.0);
      EXPECT_EQ(t[row], 0.0);
    }
  }
  VORNString pid = L"kept";
  EXPECT_FALSE(product.GetPID(pid));
  EXPECT_FALSE(product.GetReference(0).GetPID(pid));
  EXPECT_EQ(pid, VORNString(L"kept"));
}

// Values are set through one handle and read through another obtained from the product, so they
// must be stored in the shared instance. Zero and false are among them on purpose: being set is
// tracked apart from the value.
TEST(ProductStructure, SetValuesReadBack) {
  VORNKvoInputProductStructure product(L"P");
  VORNKvoInputPSInstance instance = product.AddRootInstance(L"I", product.AddPartReference(L"R"));
  instance.SetPersistentName(L"I:1");
  // 65535 is the largest value of an unsigned short. It must come back unchanged, so the colour is
  // not cut down to the range 0 to 255.
  instance.SetRGBColor(255, 0, 65535);
  instance.SetAlphaColor(0);
  instance.SetSuppressed(false);
  const double rows[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  // 1e300 lies far outside the range of float, so it survives only if the offset is kept in double
  // precision.
  const double offset[3] = {-1.5, 0.25, 1e300};
  instance.SetInstancePositionMatrix(rows, offset);
  VORNKvoPSInstanceMiscDataImpl* misc = new VORNKvoPSInstanceMiscDataImpl();
  misc->SetConfigurationName(L"Cfg");
  instance.SetMiscDataImpl(misc);

  const VORNKvoInputPSInstance again = product.GetRootInstance(0);
  VORNString name;
  // Each variable starts with something other than the value expected from its getter, apart from
  // g, whose expected value is also zero.
  unsigned short r = 0, g = 0, b = 0, a = 9;
  bool suppressed = true;
  EXPECT_TRUE(again.GetPersistentName(name));
  EXPECT_EQ(name, VORNString(L"I:1"));
  EXPECT_TRUE(again.GetRGBColor(r, g, b));
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 65535);
  EXPECT_TRUE(again.GetAlphaColor(a));
  EXPECT_EQ(a, 0);
  EXPECT_TRUE(again.GetSuppressed(suppressed));
  EXPECT_FALSE(suppressed);
  double m[3][3];
  double t[3];
  again.GetInstancePositionMatrix(m, t);
  // The two mirrored positions tell rows from columns: a transposed copy would give 4 here and 2
  // on the next line.
  EXPECT_EQ(m[0][1], 2.0);
  EXPECT_EQ(m[1][0], 4.0);
  EXPECT_EQ(m[2][2], 9.0);
  EXPECT_EQ(t[0], -1.5);
  EXPECT_EQ(t[2], 1e300);
  ASSERT_EQ(again.GetMiscDataImpl(), misc);
  VORNString configuration;
  EXPECT_TRUE(misc->GetConfigurationName(configuration).IsSuccess());
  EXPECT_EQ(configuration, VORNString(L"Cfg"));
  VORNKvoPSInstanceMiscDataImpl* bare = new VORNKvoPSInstanceMiscDataImpl();
  instance.SetMiscDataImpl(bare);
  // A misc data object without a configuration name reports VORN_NO_DATA instead of succeeding
  // with an empty text.
  EXPECT_EQ(bare->GetConfigurationName(configuration), VORN_NO_DATA);
}

// Two references may carry the same identifier; nothing refuses the duplicate, and the lookup has
// to choose.
TEST(ProductStructure, FindExistingReferenceForMatchesIdentifiersExactly) {
  VORNKvoInputProductStructure product(L"P");
  VORNKvoInputPSReference first = product.AddPartReference(L"First");
  VORNKvoInputPSReference second = product.AddPartReference(L"Second");
  VORNKvoInputPSReference third = product.AddSubAssemblyReference(L"Third");
  first.SetPID(L"id-1");
  second.SetPID(L"id-2");
  third.SetPID(L"id-2");
  EXPECT_EQ(product.FindExistingReferenceFor(L"id-1").GetUniqueID(), first.GetUniqueID());
  // The first reference in creation order wins.
  EXPECT_EQ(product.FindExistingReferenceFor(L"id-2").GetUniqueID(), second.GetUniqueID());
  // Letter case counts here, and a miss throws instead of returning an empty reference. The
  // generator's comparison with the product's own identifier is more lenient and ignores case.
  EXPECT_THROW(product.FindExistingReferenceFor(L"ID-1"), MOLError);
  EXPECT_THROW(product.FindExistingReferenceFor(L""), MOLError);
  // A changed identifier is found under its new text only.
  second.SetPID(L"id-9");
  EXPECT_EQ(product.FindExistingReferenceFor(L"id-9").GetUniqueID(), second.GetUniqueID());
  // Once Second has moved to id-9, the same text leads to Third, which was hidden behind it. A
  // lookup table that kept one entry per identifier would have to bring the hidden one back.
  EXPECT_EQ(product.FindExistingReferenceFor(L"id-2").GetUniqueID(), third.GetUniqueID());
  EXPECT_THROW(VORNKvoInputProductStructure().FindExistingReferenceFor(L"id-1"), MOLError);
}

// A default structure accepts every setter without effect, and its adders return empty handles. An
// empty reference answers 0 as its identifier, which real ones never use because they start at 1.
TEST(ProductStructure, StructureWithoutImplementationStaysEmpty) {
  VORNKvoInputProductStructure none;
  none.SetProductName(L"ignored");
  none.SetPID(L"ignored");
  none.SetMiscDataImpl(new VORNKvoPSReferenceMiscDataImpl());
  const VORNKvoInputPSReference part = none.AddPartReference(L"Part");
  EXPECT_TRUE(part.IsEmpty());
  EXPECT_EQ(part.GetUniqueID(), 0u);
  EXPECT_TRUE(none.AddRootInstance(L"x", part).IsEmpty());
  EXPECT_EQ(none.GetProductName(), VORNString());
  EXPECT_EQ(none.GetRootInstancesCount(), 0);
  EXPECT_TRUE(none.GetRootInstance(0).IsEmpty());
  VORNString pid;
  EXPECT_FALSE(none.GetPID(pid));

  // Copies share the implementation; a default structure assigned one gains it.
  VORNKvoInputProductStructure product(L"Real");
  none = product;
  none.SetProductName(L"Renamed");
  EXPECT_EQ(product.GetProductName(), VORNString(L"Renamed"));
  // An index out of range gives an empty instance, even for a structure that has an
  // implementation.
  EXPECT_TRUE(product.GetRootInstance(-1).IsEmpty());
}

// The order follows the creation of the references, not the order in which they got their
// visualizations: B is served first, yet A comes out first. The reference without a visualization
// leaves no empty slot.
TEST(ProductStructure, VisualizationReferencesFollowTheReferencesThatHaveOne) {
  VORNKvoInputProductStructure product(L"P");
  VORNKvoInputPSReference a = product.AddPartReference(L"A");
  product.AddPartReference(L"NoVisualization");
  VORNKvoInputPSReference b = product.AddSubAssemblyReference(L"B");
  VORNDefaultVisualizationExporter visualization;
  visualization.SetVisualizationUnit(VORNUnit::kInch);
  b.SetVisualization(visualization);
  // An exporter with nothing in it still counts as a visualization, because what matters is that
  // one was set.
  a.SetVisualization(VORNDefaultVisualizationExporter());
  a.SetPID(L"pid-a");
  VORNDefaultVisualizationExporter copy;
  EXPECT_TRUE(b.GetVisualization(copy));
  VORNUnit unit = VORNUnit::kUndefined;
  copy.GetVisualizationUnit(unit);
  EXPECT_EQ(unit, VORNUnit::kInch);
  EXPECT_FALSE(product.GetReference(1).GetVisualization(copy));

  const VORNVisualizationAsmReferenceArrayHandle references = product.MakeVisualizationReferences();
  // Stops the test here if the count is wrong, since the lines below read both entries. Their
  // casts are unchecked and rely on the product filling the array with this very type.
  ASSERT_EQ(references->GetCount(), 2);
  const auto* first =
      static_cast<const VORNDefaultVisualizationAsmReference*>(references->Get(0).GetImpl());
  const auto* second =
      static_cast<const VORNDefaultVisualizationAsmReference*>(references->Get(1).GetImpl());
  EXPECT_EQ(first->GetPID(), VORNString(L"pid-a"));
  EXPECT_EQ(first->GetReferenceName(), VORNString(L"A"));
  // B was never given an identifier, and that shows as an empty text in the visualization
  // reference, which has no separate mark for an unset one.
  EXPECT_EQ(second->GetPID(), VORNString());
  EXPECT_EQ(second->GetReferenceName(), VORNString(L"B"));
  second->GetVisualization().GetVisualizationUnit(unit);
  EXPECT_EQ(unit, VORNUnit::kInch);
}

}  // namespace
