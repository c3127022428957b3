/*
 * Parses small inline documents into fresh misc data and checks what is stored and which result
 * code comes back. Each test constructs a ReadMisc, whose constructor wraps the given sections in
 * "Data" and "MiscData" and runs the restorator, and then walks the data through iterators. The
 * iterators start before the first item, so Next must come before Current. Many inputs are
 * incomplete or malformed on purpose: they show which defects drop an item, which leave a default
 * in place, and which turn the result into VORN_NO_DATA while the rest is still read.
 */
#include <string>

#include "tests/misc/MiscTestSupport.h"

#include <kvoxml/misc/NUVXmlRestoratorMisc.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>

namespace {

// Reads the "MiscData" of an inline document into fresh misc data.
struct ReadMisc {
  // All work happens on construction, so a test can look at result and misc at once. The checks
  // here use EXPECT because the fatal ASSERT macros return from the function, which a constructor
  // does not allow.
  explicit ReadMisc(const std::string& miscContent) {
    const std::string text = "<Data><MiscData>" + miscContent + "</MiscData></Data>";
    EXPECT_TRUE(reader.InitializeFromMemory(text.data(), text.size()).IsSuccess()) << text;
    // The restorator fills the object held by misc, which exists by now because members are
    // initialized before the constructor body runs, wherever they are declared in the struct.
    NUVXmlRestoratorMisc restorator(*misc);
    result = reader.Restore(restorator);
  }

  // Takes the iterator by value and runs it to its end, so it counts the items actually reached
  // instead of asking GetCount.
  template <typename Iter>
  static int Count(Iter iter) {
    int n = 0;
    while (iter.Next()) ++n;
    return n;
  }

  NUVXmlDocReader reader;
  VORNUseCountedHolder<VORNKvoMiscDataImpl> misc{new VORNKvoMiscDataImpl};
  VORNResult result;
};

// The "Count" attribute does not steer the reading of selection sets. It is tried missing, too
// large, at the largest 32-bit signed value, negative, not a number and too small, and both sets
// arrive each time.
TEST(MiscRestorer, SectionsTakeTheirItemsWhateverTheCountSays) {
  for (const char* count : {"", " Count=\"5\"", " Count=\"2147483647\"", " Count=\"-4\"",
                            " Count=\"x\"", " Count=\"1\""}) {
    SCOPED_TRACE(count);
    ReadMisc read(std::string("<SelectionSets") + count +
                  "><SelectionSet Name=\"a\" IsActive=\"true\"/>"
                  "<SelectionSet Name=\"b\" IsActive=\"false\"/></SelectionSets>");
    EXPECT_TRUE(read.result.IsSuccess());
    VORNKvoMiscSelectionSetDataIter sets = read.misc->GetSelectionSetIterator();
    // A fatal check, since the Current calls below need two items to be there.
    ASSERT_EQ(sets.GetCount(), 2);
    sets.Next();
    VORNString name;
    sets.Current().GetName(name);
    EXPECT_EQ(name, VORNString(L"a"));
    EXPECT_TRUE(sets.Current().IsActive());
    sets.Next();
    sets.Current().GetName(name);
    EXPECT_EQ(name, VORNString(L"b"));
    EXPECT_FALSE(sets.Current().IsActive());
  }
}

TEST(MiscRestorer, MissingSectionsAreNoFailure) {
  ReadMisc read("");
  EXPECT_TRUE(read.result.IsSuccess());
  EXPECT_FALSE(read.misc->HasData());
}

// A layer needs its "LayerId" to be stored. The second one has none and is passed over without
// affecting the result, so layers 4 and 8 become neighbours although "Count" says 3.
TEST(MiscRestorer, LayerWithoutNumberIsSkippedAndLeavesItsPosition) {
  ReadMisc read(
      "<Layers Count=\"3\">"
      "<Layer LayerId=\"4\" Name=\"first\" IsCurrent=\"true\" Red=\"1\" Green=\"2\" Blue=\"3\" "
      "Alpha=\"9\"><Entities Count=\"1\"><PersistentID Description=\"NUV PersistentTag\" "
      "UInt=\"5\"/></Entities></Layer>"
      "<Layer Name=\"no number\"/>"
      "<Layer LayerId=\"8\" Red=\"1\" Green=\"2\"/>"
      "</Layers>");
  EXPECT_TRUE(read.result.IsSuccess());
  VORNKvoMiscLayerDataIter layers = read.misc->GetLayerIterator();
  ASSERT_EQ(layers.GetCount(), 2);
  layers.Next();
  const VORNKvoMiscLayerData& first = layers.Current();
  EXPECT_EQ(first.GetID(), 4);
  VORNString name;
  EXPECT_TRUE(first.GetName(name));
  EXPECT_EQ(name, VORNString(L"first"));
  EXPECT_TRUE(first.IsCurrent());
  unsigned short r = 0, g = 0, b = 0, a = 0;
  EXPECT_TRUE(first.GetRGBColor(r, g, b));
  // Colour and alpha are queried separately; braces with int accept the unsigned short values
  // because each of them fits.
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(first.GetAlpha(a));
  EXPECT_EQ(a, 9);
  // A layer's entities are not read back.
  EXPECT_EQ(first.GetEntityIter().GetCount(), 0);
  layers.Next();
  EXPECT_EQ(layers.Current().GetID(), 8);
  EXPECT_FALSE(layers.Current().GetName(name));
  // Layer 8 has red and green but no blue. A partial colour counts as no colour, so the getter
  // returns false.
  EXPECT_FALSE(layers.Current().GetRGBColor(r, g, b));
}

// The first system is complete and the second has two gaps, which shows that a defect in one
// system does not disturb the other and that both are kept.
TEST(MiscRestorer, CoordinateSystemReadsAttributesAxisAndColour) {
  ReadMisc read(
      "<WCSs><WCS IsActive=\"true\" IsShow=\"true\" Layer=\"12\" Identifier=\"W1\" Name=\"Top\" "
      "HasColor=\"true\" Color=\"10,20,30,40\"><Axis><Origin X=\"1.5\" Y=\"2\" Z=\"3\"/>"
      "<XVector X=\"0\" Y=\"1\" Z=\"0\"/><YVector X=\"-1\" Y=\"0\" Z=\"0\"/>"
      "<ZVector X=\"0\" Y=\"0\" Z=\"1\"/></Axis></WCS>"
      "<WCS IsActive=\"false\" IsShow=\"false\" Layer=\"1\" Identifier=\"\" Name=\"\" "
      "HasColor=\"false\" Color=\"1,2,3,4\"><Axis><Origin X=\"1\" Y=\"1\" Z=\"1\"/>"
      "<XVector X=\"1\" Y=\"0\" Z=\"0\"/><YVector X=\"0\" Y=\"1\" Z=\"0\"/></Axis></WCS>"
      "</WCSs>");
  // The second system's axis lacks its z direction.
  EXPECT_EQ(read.result, VORN_NO_DATA);
  VORNKvoMiscWCSDataIter systems = read.misc->GetWCSIterator();
  ASSERT_EQ(systems.GetCount(), 2);
  systems.Next();
  double o[3], x[3], y[3], z[3];
  ASSERT_TRUE(systems.Current().GetAxis(o, x, y, z));
  // Picks the origin and one telling component from the y and z directions: y is (-1, 0, 0) and z
  // is (0, 0, 1), so swapped axes would be noticed.
  EXPECT_EQ((std::vector<double>{o[0], o[1], o[2], y[0], z[2]}),
            (std::vector<double>{1.5, 2, 3, -1, 1}));
  EXPECT_TRUE(systems.Current().GetActiveState());
  VORNString identifier, name;
  bool shown = false;
  int layer = 0;
  systems.Current().GetAttributes(identifier, name, shown, layer);
  EXPECT_EQ(identifier, VORNString(L"W1"));
  EXPECT_EQ(name, VORNString(L"Top"));
  EXPECT_TRUE(shown);
  EXPECT_EQ(layer, 12);
  // "Color" is one string of four numbers separated by commas, and they come back in the order in
  // which they are written.
  unsigned int c[4] = {0, 0, 0, 0};
  ASSERT_TRUE(systems.Current().GetColor(c[0], c[1], c[2], c[3]));
  EXPECT_EQ((std::vector<unsigned>{c[0], c[1], c[2], c[3]}),
            (std::vector<unsigned>{10, 20, 30, 40}));

  systems.Next();
  // The axis is still available without its z direction, which reads as (0, 0, 0). Only the result
  // code tells the caller that it was incomplete.
  ASSERT_TRUE(systems.Current().GetAxis(o, x, y, z));
  EXPECT_EQ((std::vector<double>{o[0], x[0], y[1], z[0], z[1], z[2]}),
            (std::vector<double>{1, 1, 1, 0, 0, 0}));
  // "HasColor" decides: the second system carries the text "1,2,3,4", but with the flag false no
  // colour is reported.
  EXPECT_FALSE(systems.Current().GetColor(c[0], c[1], c[2], c[3]));
}

// The axis is complete here, so the result code comes from the missing attributes alone. The
// system is stored nevertheless.
TEST(MiscRestorer, CoordinateSystemMissingAttributesReportNoData) {
  ReadMisc read(
      "<WCSs><WCS IsActive=\"true\"><Axis><Origin X=\"0\" Y=\"0\" Z=\"0\"/>"
      "<XVector X=\"1\" Y=\"0\" Z=\"0\"/><YVector X=\"0\" Y=\"1\" Z=\"0\"/>"
      "<ZVector X=\"0\" Y=\"0\" Z=\"1\"/></Axis></WCS></WCSs>");
  EXPECT_EQ(read.result, VORN_NO_DATA);
  VORNKvoMiscWCSDataIter systems = read.misc->GetWCSIterator();
  ASSERT_TRUE(systems.Next());
  VORNString identifier, name;
  // Starts as the opposite of the expected value, as does the layer below, so the checks prove
  // that GetAttributes writes its outputs.
  bool shown = true;
  int layer = 0;
  systems.Current().GetAttributes(identifier, name, shown, layer);
  // A missing layer reads as -1, which keeps it distinct from layer 0.
  EXPECT_EQ(layer, -1);
  EXPECT_FALSE(shown);
  EXPECT_TRUE(systems.Current().GetActiveState());
}

// "Type" is accepted as a number or as a name: "3" gives kVisible and "Exclude" gives kExclude.
// Without the attribute the type is kUnknown, and the filter is stored all the same.
TEST(MiscRestorer, LayerFilterReadsDecimalTypeAndLayerNumbers) {
  ReadMisc read(
      "<LayerFilters><LayerFilter Name=\"V\" Type=\"3\" IsActive=\"true\">"
      "<LayerIds Count=\"9\"><LayerId>3</LayerId><LayerId>7</LayerId></LayerIds></LayerFilter>"
      "<LayerFilter Name=\"W\" Type=\"Exclude\" IsActive=\"false\">"
      "<LayerIds><LayerId>x</LayerId><LayerId>-2</LayerId></LayerIds></LayerFilter>"
      "<LayerFilter IsActive=\"true\"/></LayerFilters>");
  EXPECT_EQ(read.result, VORN_NO_DATA);
  VORNKvoMiscLayerFilterDataIter filters = read.misc->GetLayerFilterIterator();
  ASSERT_EQ(filters.GetCount(), 3);
  // One row for each filter, in document order; the layer list holds only the numbers that could
  // be read.
  struct Expected {
    const wchar_t* name;
    VORNKvoMiscLayerFilterType type;
    bool active;
    std::vector<int> layers;
  };
  const Expected expected[] = {
      {L"V", VORNKvoMiscLayerFilterType::kVisible, true, {3, 7}},
      {L"W", VORNKvoMiscLayerFilterType::kExclude, false, {-2}},
      {L"", VORNKvoMiscLayerFilterType::kUnknown, true, {}},
  };
  for (const Expected& e : expected) {
    ASSERT_TRUE(filters.Next());
    VORNString name;
    // Starts with a type that no row expects, so an output left untouched would fail the
    // comparison.
    VORNKvoMiscLayerFilterType type = VORNKvoMiscLayerFilterType::kInclude;
    bool active = false;
    filters.Current().GetAttributes(name, type, active);
    EXPECT_EQ(name, VORNString(e.name));
    EXPECT_EQ(type, e.type);
    EXPECT_EQ(active, e.active);
    std::vector<int> layers;
    for (int i = 0; i < filters.Current().GetLayerCount(); ++i) {
      int number = 0;
      filters.Current().GetLayerIndex(i, number);
      layers.push_back(number);
    }
    EXPECT_EQ(layers, e.layers);
  }
}

// Two kinds of element can name an entity, and both go into one list in document order. The first
// set mixes them with an unrelated element, the second holds only unusable ones, and the groups
// show the same reading without a set around it.
TEST(MiscRestorer, EntitiesComeFromTagNodesAndIdentifierElementsInOrder) {
  ReadMisc read(
      "<SelectionSets><SelectionSet Name=\"s\" IsActive=\"true\"><Entities Count=\"3\">"
      "<NUVTagID>17</NUVTagID>"
      "<PersistentID Description=\"Src\" String=\"Face.1\"/>"
      "<Other>5</Other>"
      "<NUVTagID>-1</NUVTagID>"
      "<NUVTagID>3000000000</NUVTagID>"
      "</Entities></SelectionSet>"
      "<SelectionSet Name=\"t\" IsActive=\"true\"><Entities><NUVTagID>4x</NUVTagID>"
      "<NUVTagID>4294967296</NUVTagID><NUVTagID/>"
      "<PersistentID Description=\"unknown\" UInt=\"3\"/></Entities></SelectionSet>"
      "</SelectionSets>"
      "<Groups><Group><Entities><PersistentID Description=\"NUV PersistentTag\" UInt=\"8\"/>"
      "</Entities></Group><Group/></Groups>");
  // The second set holds tags that are no 32-bit integer or empty, and an unreadable
  // identifier.
  EXPECT_EQ(read.result, VORN_NO_DATA);
  VORNKvoMiscSelectionSetDataIter sets = read.misc->GetSelectionSetIterator();
  ASSERT_TRUE(sets.Next());
  const VORNKvoMiscSelectionSetData& first = sets.Current();
  // Of the five children, "Other" is ignored and four entities remain, although "Count" says 3.
  ASSERT_EQ(first.GetSelectedEntityCount(), 4);
  EXPECT_EQ(first.GetSelectedEntity(0), Tag(17));
  EXPECT_EQ(first.GetSelectedEntity(1),
            VORNPersistentID(new VORNPersistentIDSource("Src", L"Face.1")));
  // A negative tag wraps into the unsigned 32-bit range, so -1 becomes 2^32 - 1 = 4294967295.
  EXPECT_EQ(first.GetSelectedEntity(2), Tag(4294967295u));
  // This tag is above the signed limit of 2147483647 but fits an unsigned 32-bit integer, so it is
  // taken as it stands.
  EXPECT_EQ(first.GetSelectedEntity(3), Tag(3000000000u));
  ASSERT_TRUE(sets.Next());
  // Nothing in the second set is usable: "4x" has trailing text, 4294967296 is 2^32 and thus one
  // too large, one tag is empty, and the identifier cannot be read. The set itself stays, with no
  // entities.
  EXPECT_EQ(sets.Current().GetSelectedEntityCount(), 0);

  ASSERT_EQ(read.misc->GetGroupCount(), 2);
  ASSERT_EQ(read.misc->GetGroup(0)->GetGroupedEntityCount(), 1);
  EXPECT_EQ(read.misc->GetGroup(0)->GetGroupedEntity(0), Tag(8));
  // A group without an "Entities" element is kept as an empty group.
  EXPECT_EQ(read.misc->GetGroup(1)->GetGroupedEntityCount(), 0);
}

// Reading goes on past a missing attribute, so the result code and the stored data are checked
// separately: each case yields two properties whether or not it succeeds.
TEST(MiscRestorer, PropertySetsStoreEveryPropertyAndReportMissingAttributes) {
  struct Case {
    const char* xml;
    // False where an attribute is absent. A wrong "Count" value is still a success; a missing one
    // is not.
    bool success;
    // Only the second property's type varies between the cases; the first is an integer
    // throughout.
    VORNKvoMiscPropertyType secondType;
  };
  const Case cases[] = {
      {"<UserProperties><Properties Name=\"D\" Count=\"2\">"
       "<Property Name=\"a\" Type=\"Integer\" Value=\"1\"/>"
       "<Property Name=\"b\" Type=\"Date\" Value=\"2\"/></Properties></UserProperties>",
       true, VORNKvoMiscPropertyType::kDate},
      // No "Type" on the second property: stored with the unknown type.
      {"<UserProperties><Properties Name=\"D\" Count=\"2\">"
       "<Property Name=\"a\" Type=\"Integer\" Value=\"1\"/>"
       "<Property Name=\"b\" Value=\"2\"/></Properties></UserProperties>",
       false, VORNKvoMiscPropertyType::kUnknown},
      // No "Count", or a hostile one: the properties there are.
      {"<UserProperties><Properties Name=\"D\">"
       "<Property Name=\"a\" Type=\"Integer\" Value=\"1\"/>"
       "<Property Name=\"b\" Type=\"Date\" Value=\"2\"/></Properties></UserProperties>",
       false, VORNKvoMiscPropertyType::kDate},
      {"<UserProperties><Properties Name=\"D\" Count=\"2147483647\">"
       "<Property Name=\"a\" Type=\"Integer\" Value=\"1\"/>"
       "<Property Name=\"b\" Type=\"Date\" Value=\"2\"/></Properties></UserProperties>",
       true, VORNKvoMiscPropertyType::kDate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    ReadMisc read(c.xml);
    EXPECT_EQ(read.result.IsSuccess(), c.success);
    VORNKvoMiscUserPropertiesDataIter sets = read.misc->GetUserPropertiesIterator();
    ASSERT_TRUE(sets.Next());
    EXPECT_EQ(sets.Current().GetName(), VORNString(L"D"));
    VORNKvoMiscPropertyDataIter properties = sets.Current().GetPropertyIterator();
    // Two properties are expected even for a "Count" of 2147483647, so the number must not be used
    // as the size of the list.
    ASSERT_EQ(properties.GetCount(), 2);
    properties.Next();
    EXPECT_EQ(properties.Current().GetName(), VORNString(L"a"));
    EXPECT_EQ(properties.Current().GetValue(), VORNString(L"1"));
    EXPECT_EQ(properties.Current().GetType(), VORNKvoMiscPropertyType::kInteger);
    properties.Next();
    EXPECT_EQ(properties.Current().GetName(), VORNString(L"b"));
    EXPECT_EQ(properties.Current().GetType(), c.secondType);
  }
}

// Note parameters have their own store, while parameter sets have none and end up elsewhere
// depending on whether the document has materials. Two documents show both outcomes.
TEST(MiscRestorer, NoteParametersAndParameterSets) {
  ReadMisc notes(
      "<Notes Count=\"1\"><NoteParameters Name=\"T\" Count=\"1\">"
      "<NoteParameter Name=\"Scale\" Type=\"String\" Value=\"1:2\"/></NoteParameters></Notes>"
      "<ParameterSets><ParameterSet Name=\"P\" Count=\"1\">"
      "<Parameter Name=\"x\" Type=\"Double\" Value=\"2.5\"/></ParameterSet></ParameterSets>");
  EXPECT_TRUE(notes.result.IsSuccess());
  VORNKvoMiscNoteParametersDataIter sets = notes.misc->GetNoteParametersIterator();
  ASSERT_TRUE(sets.Next());
  EXPECT_EQ(sets.Current().GetName(), VORNString(L"T"));
  VORNKvoMiscPropertyDataIter parameters = sets.Current().GetParameterIterator();
  ASSERT_TRUE(parameters.Next());
  EXPECT_EQ(parameters.Current().GetValue(), VORNString(L"1:2"));
  // Without materials, parameter sets become user-property sets.
  VORNKvoMiscUserPropertiesDataIter user = notes.misc->GetUserPropertiesIterator();
  ASSERT_TRUE(user.Next());
  EXPECT_EQ(user.Current().GetName(), VORNString(L"P"));
  VORNKvoMiscPropertyDataIter p = user.Current().GetPropertyIterator();
  ASSERT_TRUE(p.Next());
  EXPECT_EQ(p.Current().GetType(), VORNKvoMiscPropertyType::kDouble);

  // The same kind of parameter set beside a material creates no user-property set, so the two
  // counts are 1 and 0.
  ReadMisc both(
      "<Materials Count=\"1\"><Material Name=\"M\"/></Materials>"
      "<ParameterSets><ParameterSet Name=\"P\" Count=\"0\"/></ParameterSets>");
  EXPECT_EQ(ReadMisc::Count(both.misc->GetMaterialsIterator()), 1);
  EXPECT_EQ(ReadMisc::Count(both.misc->GetUserPropertiesIterator()), 0);
}

// Three materials with different gaps: the first covers the properties and the link pairs, the
// other two the level flag and the handling of the link count.
TEST(MiscRestorer, MaterialReadsLevelPropertiesAndLinkedPairs) {
  ReadMisc read(
      "<Materials><Material Name=\"Steel\" IsPartLevelMaterial=\"Yes\">"
      "<Density Value=\"7850\" UnitString=\"kg/m^3\" UnitType=\"Density\"/>"
      "<YoungsModulus Value=\"2e11\" UnitString=\"Pa\"/>"
      "<PoissonsRatio Value=\"0.3\" UnitString=\"1\"/>"
      "<YieldStrength Value=\"1\" UnitString=\"Pa\"/>"
      "<TensileStrength Value=\"2\" UnitString=\"Pa\"/>"
      "<ThermalConductivity Value=\"3\" UnitString=\"W/(m*K)\"/>"
      "<ThermalExpansionCoefficient Value=\"4\" UnitString=\"1/K\"/>"
      "<SpecificHeat Value=\"5\" UnitString=\"J/(kg*K)\"/>"
      "<ShearModulus UnitString=\"Pa\"/>"
      "<LinkedElements Count=\"3\">"
      "<ID><PersistentID Description=\"NUV PersistentTag\" UInt=\"41\"/>"
      "<OriginalID Description=\"Src\" String=\"Body.1\"/></ID>"
      "<ID><OriginalID Description=\"Src\" String=\"Body.2\"/></ID>"
      "<ID><PersistentID Description=\"NUV PersistentTag\" UInt=\"43\"/></ID>"
      "<ID><PersistentID Description=\"NUV PersistentTag\" UInt=\"44\"/></ID>"
      "</LinkedElements></Material>"
      "<Material IsPartLevelMaterial=\"No\"><LinkedElements Count=\"2147483647\">"
      "<ID><PersistentID Description=\"NUV PersistentTag\" UInt=\"7\"/></ID>"
      "</LinkedElements></Material>"
      "<Material IsBodyLevelMaterialOnly=\"Yes\"><LinkedElements>"
      "<ID><PersistentID Description=\"NUV PersistentTag\" UInt=\"7\"/></ID>"
      "</LinkedElements></Material></Materials>");
  EXPECT_TRUE(read.result.IsSuccess());
  VORNKvoMiscMaterialDataIter materials = read.misc->GetMaterialsIterator();
  ASSERT_EQ(materials.GetCount(), 3);
  materials.Next();
  const VORNKvoMiscMaterialData& steel = materials.Current();
  VORNString name;
  EXPECT_TRUE(steel.GetMaterialName(name));
  EXPECT_EQ(name, VORNString(L"Steel"));
  // "Yes" under this name makes the material part level. The later materials have "No" or lack the
  // attribute, and both read as false.
  EXPECT_TRUE(steel.IsPartLevelMaterial());

  double value = 0;
  VORNString unit;
  VORNKvoMiscMaterialPropertyDensityUnit density;
  ASSERT_TRUE(steel.GetMaterialDensity(value, density));
  EXPECT_EQ(value, 7850);
  EXPECT_TRUE(density.GetUnitString(unit));
  EXPECT_EQ(unit, VORNString(L"kg/m^3"));
  // Given a real system first, but what counts is the return value: the input has no
  // "MeasurementSystem", so the unit reports that none is set.
  VORNUnitSystem system = VORNUnitSystem::kSI;
  EXPECT_FALSE(density.GetUnitSystem(system));
  // The unit objects are reused for several getters, so each value is checked before the next call
  // overwrites it.
  VORNKvoMiscMaterialPropertyPressureUnit pressure;
  ASSERT_TRUE(steel.GetMaterialYoungsModulus(value, pressure));
  // Exponent notation is understood: "2e11" reads as 200000000000.
  EXPECT_EQ(value, 2e11);
  VORNKvoMiscMaterialPropertyDimensionlessUnit ratio;
  ASSERT_TRUE(steel.GetMaterialPoissonsRatio(value, ratio));
  EXPECT_EQ(value, 0.3);
  ASSERT_TRUE(steel.GetMaterialYieldStrength(value, pressure));
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(steel.GetMaterialTensileStrength(value, pressure));
  VORNKvoMiscMaterialPropertyThermalConductivityUnit conductivity;
  ASSERT_TRUE(steel.GetMaterialThermalConductivity(value, conductivity));
  EXPECT_EQ(value, 3);
  VORNKvoMiscMaterialPropertyThermalExpansionUnit expansion;
  ASSERT_TRUE(steel.GetMaterialThermalExpansionCoefficient(value, expansion));
  EXPECT_EQ(value, 4);
  expansion.GetUnitString(unit);
  EXPECT_EQ(unit, VORNString(L"1/K"));
  VORNKvoMiscMaterialPropertySpecificHeatUnit heat;
  ASSERT_TRUE(steel.GetMaterialSpecificHeat(value, heat));
  EXPECT_EQ(value, 5);
  // Set to 9 so that the zero below cannot be left over from before. ShearModulus has no "Value",
  // yet the property exists and its value is 0.
  value = 9;
  ASSERT_TRUE(steel.GetMaterialShearModulus(value, pressure));
  EXPECT_EQ(value, 0);

  // "Count" stops the walk after three links; each comes back as its pair.
  ASSERT_EQ(steel.GetLinkedElementsCount(), 3);
  VORNPersistentID id;
  EXPECT_TRUE(steel.GetLinkedElementPID(0, id));
  EXPECT_EQ(id, Tag(41));
  EXPECT_TRUE(steel.GetLinkedElementSourceID(0, id));
  EXPECT_EQ(id, VORNPersistentID(new VORNPersistentIDSource("Src", L"Body.1")));
  // A getter returns false for the half of the pair that is absent, so both halves keep the same
  // index: link 1 has only a source and link 2 only a tag.
  EXPECT_FALSE(steel.GetLinkedElementPID(1, id));
  EXPECT_TRUE(steel.GetLinkedElementSourceID(1, id));
  EXPECT_EQ(id, VORNPersistentID(new VORNPersistentIDSource("Src", L"Body.2")));
  EXPECT_TRUE(steel.GetLinkedElementPID(2, id));
  EXPECT_EQ(id, Tag(43));
  EXPECT_FALSE(steel.GetLinkedElementSourceID(2, id));

  materials.Next();
  EXPECT_FALSE(materials.Current().IsPartLevelMaterial());
  EXPECT_FALSE(materials.Current().GetMaterialName(name));
  // The count is an upper limit and not a promise: 2147483647 with a single "ID" gives one link.
  EXPECT_EQ(materials.Current().GetLinkedElementsCount(), 1);
  // Without "Count" no linked element is read.
  materials.Next();
  EXPECT_FALSE(materials.Current().IsPartLevelMaterial());
  // This material does contain an "ID", but for linked elements a missing count means zero, unlike
  // the sections, which take their items without one.
  EXPECT_EQ(materials.Current().GetLinkedElementsCount(), 0);
}

// These three sections can be written but are passed over when read, without an error. Data
// holding nothing else therefore comes back empty, with HasData false.
TEST(MiscRestorer, BimSymmetryAndDisplaySetsAreNotRead) {
  ReadMisc read(
      "<BimProperties Count=\"1\"><Properties Name=\"B\" Count=\"0\"/></BimProperties>"
      "<Symmetry Count=\"1\"><Symmetry TransformMode=\"Mirror\"/></Symmetry>"
      "<DisplaySets Count=\"1\"><DisplaySet IsActive=\"true\"/></DisplaySets>");
  EXPECT_TRUE(read.result.IsSuccess());
  EXPECT_FALSE(read.misc->HasData());
}

}  // namespace
