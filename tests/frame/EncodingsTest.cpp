/*
 * Checks the encoding helpers in both directions: geometry, colours and triples written as
 * elements and attributes, and the same shapes read back into arrays. The writing tests run a
 * generator through a document writer, save to a string and parse that string with pugixml, so the
 * expectations are about the saved text. The reading tests load literal XML through a fixture that
 * captures the main element, then call the helpers on that element directly. The remaining tests
 * cover number formatting under a comma locale and the sizing of containers from a claimed count.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>

namespace {

using kvoxml_test::Attributes;
using kvoxml_test::ChildNames;

// Writes one of each ungated encoding. Results are joined with &=, so each call runs whatever the
// earlier ones returned and one failure still marks the whole result; the fault test relies on
// both.
class Writer : public NUVXmlGeneratorA {
 public:
  MOLUnicodeString GetMainNodeName() const override { return "Main"; }
  VORNResult Generate(MOLIDOMElement_var& main) override {
    // AddCoord2D gets three values but writes two: 1e-300 must not show up in the expected "U=1.5
    // V=-2".
    const double p[3] = {1.5, -2, 1e-300};
    const float f[3] = {0.1f, 2, 3};
    const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    VORNResult r = NUVXmlEncodings::AddCoord2D(*this, main, "UV", p);
    r &= NUVXmlEncodings::AddCoord3D(*this, main, "Point", f);
    r &= NUVXmlEncodings::AddPlane(*this, main, "Plane", o, x, y);
    r &= NUVXmlEncodings::AddAxis(*this, main, "Axis", o, x, y, z);
    // The triple has no element of its own: its X, Y and Z become attributes of the element passed
    // in, so that is made first.
    MOLIDOMElement_var t;
    r &= AddNode(main, "Triple", t);
    r &= NUVXmlEncodings::AddTransformNode(*this, t, 1, 2, 3);
    return r;
  }
};

// Captures the main element instead of reading it, so a test can call the static helpers with this
// restorator after Restore has returned.
class Reader : public NUVXmlRestoratorA {
 public:
  MOLUnicodeString GetMainNodeName() const override { return "Main"; }
  VORNResult Restore(const MOLIDOMElement_var& main) override {
    // The parameter hides the member of the same name, so this-> is needed for the element to be
    // kept.
    this->main = main;
    return VORN_SUCCESS;
  }
  MOLIDOMElement_var main;
};

// Returns the saved text even when generating failed and hands the result out unasserted, so a
// caller can expect a failure and still inspect what was written.
std::string Write(VORNResult* result = nullptr) {
  NUVXmlDocWriter writer;
  writer.Initialize("Root", true);
  Writer g;
  const VORNResult r = writer.Generate(g);
  if (result) *result = r;
  return writer.SaveToString();
}

// Loads a document and hands its main element to the test.
class ReadFixture : public ::testing::Test {
 protected:
  // Uses EXPECT, not ASSERT, because the fatal form can only be used in a function returning void.
  MOLIDOMElement_var Load(const std::string& text) {
    EXPECT_TRUE(reader_.InitializeFromMemory(text.data(), text.size()).IsSuccess());
    reader_.Restore(restorator_);
    return restorator_.main;
  }
  // A member rather than a local of Load, so the document stays loaded while the test works on the
  // returned element.
  NUVXmlDocReader reader_;
  Reader restorator_;
};

TEST(EncodingsTest, WritesCoordinatesPlanesAxesAndTriples) {
  VORNResult result;
  pugi::xml_document document;
  kvoxml_test::Parse(Write(&result), document);
  EXPECT_TRUE(result.IsSuccess());
  const pugi::xml_node main = document.child("Root").child("Main");
  EXPECT_EQ(ChildNames(main), "UV Point Plane Axis Triple");
  EXPECT_EQ(Attributes(main.child("UV")), "U=1.5 V=-2");
  // Float components are widened to double before they are written.
  EXPECT_EQ(Attributes(main.child("Point")), "X=0.10000000149011612 Y=2 Z=3");
  EXPECT_EQ(ChildNames(main.child("Plane")), "Origin UVector VVector");
  EXPECT_EQ(Attributes(main.child("Plane").child("UVector")), "X=1 Y=0 Z=0");
  EXPECT_EQ(ChildNames(main.child("Axis")), "Origin XVector YVector ZVector");
  EXPECT_EQ(Attributes(main.child("Axis").child("ZVector")), "X=0 Y=0 Z=1");
  EXPECT_EQ(Attributes(main.child("Triple")), "X=1 Y=2 Z=3");
}

TEST(EncodingsTest, AFailedElementStopsItsChildrenButNotItsSiblings) {
  // Must be declared before Write runs. The predicate picks the operations on "UVector" by
  // comparing text, not pointers.
  NUVXmlFaultScope fault(
      [](NUVXmlFaultHook::Operation, const char* name) { return std::string(name) == "UVector"; });
  VORNResult result;
  pugi::xml_document document;
  kvoxml_test::Parse(Write(&result), document);
  EXPECT_TRUE(result.IsFailure());
  const pugi::xml_node main = document.child("Root").child("Main");
  // VVector comes after the refused UVector and is still there, as are the Axis and Triple written
  // after the plane.
  EXPECT_EQ(ChildNames(main.child("Plane")), "Origin VVector");
  EXPECT_EQ(ChildNames(main), "UV Point Plane Axis Triple");
}

// The gated writers of the visualization documents over one element each: a
// coordinate element is always made and only its components follow the level; a
// plane, an orientation, a colour, an alpha and a triple are left out whole.
TEST(EncodingsTest, GatedWritersWriteOnlyWhatTheGateAdmits) {
  // Each row pairs a gate and level with the children of Main, the attributes of C and those of K.
  // Gate 2 admits level 2 but not 0, for example. C and K appear in every row, K because plain
  // AddNode makes it without asking the gate.
  struct Case {
    NUVXmlGate gate;
    int level;
    const char* children;
    const char* coordinate;
    const char* colored;
  } cases[] = {
      {NUVXmlGate(), 1, "C P O K", "X=1 Y=2 Z=3", "Red=1 Green=2 Blue=3 Alpha=4 X=1 Y=2 Z=3"},
      {NUVXmlGate(0), 0, "C P O K", "X=1 Y=2 Z=3", "Red=1 Green=2 Blue=3 Alpha=4 X=1 Y=2 Z=3"},
      {NUVXmlGate(0), 1, "C K", "", ""},
      {NUVXmlGate(2), 2, "C P O K", "X=1 Y=2 Z=3", "Red=1 Green=2 Blue=3 Alpha=4 X=1 Y=2 Z=3"},
      {NUVXmlGate(2), 0, "C K", "", ""},
      {NUVXmlGate(7), 2, "C K", "", ""},
  };
  for (const Case& c : cases) {
    // A local class cannot use the enclosing function's automatic variables, so the case is copied
    // into a member, which must be set before Generate runs.
    struct Gated : NUVXmlGeneratorA {
      Case test;
      MOLUnicodeString GetMainNodeName() const override { return "Main"; }
      VORNResult Generate(MOLIDOMElement_var& main) override {
        const float a[3] = {1, 2, 3};
        VORNResult r = NUVXmlEncodings::AddCoord3D(*this, main, "C", a, test.gate, test.level);
        r &= NUVXmlEncodings::AddPlane(*this, main, "P", a, a, a, test.gate, test.level);
        r &= NUVXmlEncodings::AddOrientation(*this, main, "O", a, a, a, test.gate, test.level);
        MOLIDOMElement_var k;
        r &= AddNode(main, "K", k);
        r &= NUVXmlEncodings::AddColor(*this, k, 9, 9, 9, test.gate, test.level);
        // Overwrites the 9s of AddColor: the expected text has Red, Green and Blue once each, as
        // 1, 2 and 3.
        r &= NUVXmlEncodings::SetColor(*this, k, 1, 2, 3, test.gate, test.level);
        r &= NUVXmlEncodings::AddAlpha(*this, k, 4, test.gate, test.level);
        r &= NUVXmlEncodings::AddTransformNode(*this, k, 1, 2, 3, test.gate, test.level);
        return r;
      }
    } generator;
    generator.test = c;
    NUVXmlDocWriter writer;
    writer.Initialize("Root", false);
    // Holds for the refused rows too: leaving something out because of the gate is not a failure.
    EXPECT_EQ(writer.Generate(generator), VORN_SUCCESS);
    pugi::xml_document document;
    kvoxml_test::Parse(writer.SaveToString(), document);
    const pugi::xml_node main = document.child("Root").child("Main");
    const std::string label =
        "mode " + std::to_string(c.gate.GetMode()) + " level " + std::to_string(c.level);
    EXPECT_EQ(ChildNames(main), c.children) << label;
    EXPECT_EQ(Attributes(main.child("C")), c.coordinate) << label;
    EXPECT_EQ(Attributes(main.child("K")), c.colored) << label;
    // The third character tells the rows apart: 'P' in "C P O K" means admitted, 'K' in "C K"
    // refused. In a refused row O does not exist, and pugixml's empty node gives no child names.
    EXPECT_EQ(ChildNames(main.child("O")), c.children[2] == 'P' ? "Eye Target Up" : "") << label;
  }
}

TEST(EncodingsTest, NumbersCarryAPointUnderACommaLocaleWhichIsRestored) {
  kvoxml_test::CommaLocale locale;
  if (!locale.Available()) GTEST_SKIP() << "no locale with a decimal comma installed";
  {
    NUVXmlLocaleBracket bracket;
    // The calling thread reads and writes numbers with a point; the process keeps
    // its locale, for the host's other threads.
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(kvoxml_test::CommaLocale::Current(), locale.Name());
  }
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(kvoxml_test::CommaLocale::Current(), locale.Name());
  pugi::xml_document document;
  // Runs outside the bracket with the comma locale in force, so the writing path itself has to
  // produce 1.5 and not 1,5.
  kvoxml_test::Parse(Write(), document);
  EXPECT_EQ(Attributes(document.child("Root").child("Main").child("UV")), "U=1.5 V=-2");
}

TEST_F(ReadFixture, FilledCoordinatesStoreWhatWasReadAndZeroForTheRest) {
  const MOLIDOMElement_var main =
      Load(R"(<R><Main><P X="1.5" Y="2"/><Q X="1" Y="2" Z="3"/></Main></R>)");
  // Starting at 9 tells a stored zero from an untouched component: P has no Z, so the array ends
  // as 1.5, 2, 0.
  float f[3] = {9, 9, 9};
  EXPECT_EQ(NUVXmlEncodings::GetCoord3DFilled(restorator_, main, "P", f), VORN_NO_DATA);
  EXPECT_EQ(f[0], 1.5f);
  EXPECT_EQ(f[1], 2.0f);
  EXPECT_EQ(f[2], 0.0f);
  double d[3] = {9, 9, 9};
  EXPECT_EQ(NUVXmlEncodings::GetCoord3DFilled(restorator_, main, "Missing", d), VORN_NO_DATA);
  EXPECT_EQ(d[0], 0.0);
  EXPECT_EQ(d[2], 0.0);
  EXPECT_TRUE(NUVXmlEncodings::GetCoord3DFilled(restorator_, main, "Q", d).IsSuccess());
  EXPECT_EQ(d[2], 3.0);

  // The visualization reader leaves its output untouched unless all three are read.
  float v[3] = {9, 9, 9};
  EXPECT_EQ(NUVXmlEncodings::GetCoord3DComplete(restorator_, main, "P", v), VORN_NO_DATA);
  EXPECT_EQ(v[0], 9.0f);
  EXPECT_TRUE(NUVXmlEncodings::GetCoord3DComplete(restorator_, main, "Q", v).IsSuccess());
  EXPECT_EQ(v[2], 3.0f);
}

TEST_F(ReadFixture, PlaneWithoutUVectorFailsButStoresTheRest) {
  const MOLIDOMElement_var main = Load(R"(<R><Main><ViewPlane>
      <Origin X="1" Y="2" Z="3"/><VVector X="0" Y="1" Z="0"/></ViewPlane></Main></R>)");
  float o[3] = {}, u[3] = {5, 5, 5}, v[3] = {};
  EXPECT_EQ(NUVXmlEncodings::GetPlaneFilled(restorator_, main, "ViewPlane", o, u, v), VORN_NO_DATA);
  EXPECT_EQ(o[2], 3.0f);
  EXPECT_EQ(u[0], 0.0f);
  EXPECT_EQ(v[1], 1.0f);
  float untouched[3] = {7, 7, 7};
  // An absent plane leaves its outputs alone, unlike an absent coordinate, which is filled with
  // zeros.
  EXPECT_EQ(NUVXmlEncodings::GetPlaneFilled(restorator_, main, "Missing", untouched, u, v),
            VORN_NO_DATA);
  EXPECT_EQ(untouched[0], 7.0f);
}

TEST_F(ReadFixture, OrientationAndColorNeedEveryComponent) {
  const MOLIDOMElement_var main = Load(R"(<R><Main>
      <O><Eye X="1" Y="2" Z="3"/><Target X="4" Y="5" Z="6"/><Up X="0" Y="0"/></O>
      <K Red="1" Green="2" Blue="3"/><L Red="1" Green="-2" Blue="3"/></Main></R>)");
  float eye[3] = {9, 9, 9}, target[3] = {9, 9, 9}, up[3] = {9, 9, 9};
  EXPECT_EQ(NUVXmlEncodings::GetOrientationComplete(restorator_, main, "O", eye, target, up),
            VORN_NO_DATA);
  // Completeness is judged per vector: Eye and Target are stored although Up lacks its Z, and only
  // Up keeps its 9s.
  EXPECT_EQ(eye[2], 3.0f);
  EXPECT_EQ(target[0], 4.0f);
  EXPECT_EQ(up[0], 9.0f);
  MOLIDOMElement_var k, l;
  restorator_.GetNode(main, "K", k);
  restorator_.GetNode(main, "L", l);
  unsigned short r = 7, g = 7, b = 7;
  // Green is -2, which an unsigned component does not accept. Red was readable, yet r keeps its 7,
  // so the colour is stored whole or not at all.
  EXPECT_FALSE(NUVXmlEncodings::GetColor(restorator_, l, r, g, b));
  EXPECT_EQ(r, 7);
  EXPECT_TRUE(NUVXmlEncodings::GetColor(restorator_, k, r, g, b));
  // Packs 1, 2 and 3 into 123, so one comparison checks the values and their order.
  EXPECT_EQ(r * 100 + g * 10 + b, 123);
}

TEST_F(ReadFixture, TransformTripleNeedsAllThree) {
  const MOLIDOMElement_var main =
      Load(R"(<R><Main><T X="1" Y="2" Z="3"/><U X="1" Z="x"/></Main></R>)");
  MOLIDOMElement_var t, u;
  ASSERT_TRUE(restorator_.GetNode(main, "T", t));
  ASSERT_TRUE(restorator_.GetNode(main, "U", u));
  float x = 0, y = 0, z = 0;
  EXPECT_TRUE(NUVXmlEncodings::GetTransformNode(restorator_, t, x, y, z).IsSuccess());
  EXPECT_EQ(z, 3.0f);
  // U lacks Y and has a Z that is no number.
  EXPECT_EQ(NUVXmlEncodings::GetTransformNode(restorator_, u, x, y, z), VORN_NO_DATA);
}

TEST(EncodingsTest, PresizeIsBoundedByTheChildrenPresent) {
  struct Case {
    int count;
    int children;
    int size;
  } cases[] = {
      {-1, 3, 3},
      {-5, 0, 0},
      {5, 2, 2},
      {1, 3, 3},
      {400000000, 0, 0},
      {0, 0, 0},
      {100000, 90000, 90000},
      {65536, 1, 1},
  };
  // The size equals the children present in every row, whether the count is negative, too small or
  // huge: 400000000 over 0 gives 0. ClaimsMore is strict, so 0 over 0 claims nothing.
  for (const auto& c : cases) {
    EXPECT_EQ(NUVXmlEncodings::BoundPresize(c.count, c.children), c.size)
        << c.count << " over " << c.children;
    EXPECT_EQ(NUVXmlEncodings::ClaimsMore(c.count, c.children), c.count > c.children)
        << c.count << " over " << c.children;
  }
}

TEST_F(ReadFixture, PresizeReadsTheCountAttribute) {
  const MOLIDOMElement_var main =
      Load(R"(<R><Main><L Count="12abc"><I/><I/><J/></L><M Count="9"><I/></M></Main></R>)");
  MOLIDOMElement_var l, m;
  restorator_.GetNode(main, "L", l);
  restorator_.GetNode(main, "M", m);
  EXPECT_EQ(NUVXmlEncodings::PresizeCount(restorator_, l, "Count", "I"), 2);
  // A count that claims more than the children present sizes nothing and is told.
  VORNResult claim;
  EXPECT_EQ(NUVXmlEncodings::PresizeCount(restorator_, m, "Count", "I", &claim), 1);
  EXPECT_EQ(claim, VORN_NO_DATA);
  // Clears the VORN_NO_DATA left by the previous call. "12abc" is not taken as 12, which would
  // claim more than the two children present.
  claim = VORN_SUCCESS;
  EXPECT_EQ(NUVXmlEncodings::PresizeCount(restorator_, l, "Count", "I", &claim), 2);
  EXPECT_TRUE(claim.IsSuccess());
  EXPECT_EQ(NUVXmlEncodings::PresizeCount(restorator_, MOLIDOMElement_var(), "Count", "I"), 0);
}

}  // namespace
