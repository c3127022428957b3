/*
 * Builds misc data in memory, writes it as XML and checks the parsed result, which pins element
 * names, their order and the attribute text. The section and material tests pass through
 * WriteMisc, which fills a WrittenMisc with the result code and the document. Two tests write a
 * whole part document with VORNKvoNuvXmlDocWriter instead, to see whether misc data appears in it
 * and where. Two others put an NUVXmlFaultScope around the write, so that one chosen node fails
 * and the rest of the output can be examined.
 */
#include <clocale>
#include <cstring>
#include <iterator>

#include "tests/misc/MiscTestSupport.h"

#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>
#include <kvoxml/misc/VORNKvoMiscStrings.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>

namespace {

// The order is part of the expectation, because the tests compare this list with the written
// children element by element. FailedContainerSkipsItsSectionOnly also relies on "Layers" being at
// index 1.
const NameList kSections = {"WCSs",          "Layers",         "LayerFilters", "SelectionSets",
                            "BimProperties", "UserProperties", "Notes",        "Materials",
                            "Symmetry",      "DisplaySets"};

// An empty section is still written, with a zero count, so a reader of the document finds the same
// ten elements whatever the data holds.
TEST(MiscDocument, EmptyMiscDataWritesTenEmptySectionsInOrder) {
  VORNUseCountedHolder<VORNKvoMiscDataImpl> misc(new VORNKvoMiscDataImpl);
  WrittenMisc out;
  WriteMisc(misc.GetImpl(), nullptr, out);
  EXPECT_TRUE(out.result.IsSuccess());
  EXPECT_EQ(ChildNames(out.Main()), kSections);
  for (pugi::xml_node section : out.Main().children()) {
    // The whole attribute list is compared, so an extra attribute beside "Count" fails the test
    // just as a wrong count does.
    EXPECT_EQ(Attributes(section), (AttributeList{{"Count", "0"}})) << section.name();
    EXPECT_TRUE(ChildNames(section).empty()) << section.name();
  }
}

// Null misc data gives the distinct code VORN_NO_DATA. The last check accepts both an absent and
// an empty main element, since pugixml returns a null node for a missing child and a null node has
// no children.
TEST(MiscDocument, NoMiscDataWritesNothing) {
  WrittenMisc out;
  WriteMisc(nullptr, nullptr, out);
  EXPECT_EQ(out.result, VORN_NO_DATA);
  EXPECT_TRUE(ChildNames(out.Main()).empty());
}

// The constant NoteParameters holds the name of the outer section, "Notes", while NParameters
// holds "NoteParameters", the set inside it. Using one for the other would put the wrong element
// level into the document.
TEST(MiscDocument, VocabularyNamesDifferOnlyForNotes) {
  EXPECT_STREQ(VORNKvoMiscStrings::NoteParameters, "Notes");
  EXPECT_STREQ(VORNKvoMiscStrings::NParameters, "NoteParameters");
  EXPECT_STREQ(VORNKvoMiscStrings::NParameter, "NoteParameter");
  EXPECT_STREQ(VORNKvoMiscStrings::NUVTagID, "NUVTagID");
  EXPECT_STREQ(VORNKvoMiscStrings::IsBodyLevelMaterialOnly, "IsBodyLevelMaterialOnly");
  EXPECT_STREQ(VORNKvoMiscStrings::ThermalExpansionCoefficient, "ThermalExpansionCoefficient");
}

// Both containers get one item, because a misc container without items is left out of the part
// document. The list comparison then fixes the order, "MiscData" before "MappingData".
TEST(MiscDocument, PartDataDocumentPlacesMiscBetweenPmiAndMapping) {
  VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
  data.GetMiscDataImpl()->AddMaterial();
  data.GetMappingDataImpl()->AddIdMapping(Tag(1), Tag(2));
  VORNKvoNuvXmlDocWriter writer;
  EXPECT_TRUE(writer.Generate(data).IsSuccess());
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(writer.GetDocument()->SaveToString().c_str()));
  const NameList mains = ChildNames(doc.child("Data"));
  EXPECT_EQ(mains, (NameList{"MiscData", "MappingData"}));
}

// The container exists here but holds nothing, so HasData is false and "MiscData" is absent. This
// differs from writing empty misc data directly with WriteMisc, which gives ten empty sections.
TEST(MiscDocument, MiscWithoutItemsIsLeftOutOfThePartDataDocument) {
  VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
  data.GetMappingDataImpl()->AddIdMapping(Tag(1), Tag(2));
  EXPECT_FALSE(data.GetMiscDataImpl()->HasData());
  VORNKvoNuvXmlDocWriter writer;
  writer.Generate(data);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(writer.GetDocument()->SaveToString().c_str()));
  EXPECT_EQ(ChildNames(doc.child("Data")), (NameList{"MappingData"}));
}

// HasData must react to each kind of item on its own, since the part document drops misc data for
// which it is false. Groups are among the kinds tried, although kSections has no section for them.
TEST(MiscDocument, HasDataWhenAnySectionHoldsAnItem) {
  using Add = void (*)(VORNKvoMiscDataImpl&);
  // The lambdas capture nothing, so they convert to plain function pointers, and their bodies drop
  // whatever the Add calls return. A new kind of item needs a line here to be covered.
  const Add adders[] = {
      [](VORNKvoMiscDataImpl& m) { m.AddWCS(); },
      [](VORNKvoMiscDataImpl& m) { m.AddLayer(1); },
      [](VORNKvoMiscDataImpl& m) { m.AddLayerFilter(); },
      [](VORNKvoMiscDataImpl& m) { m.AddSelectionSet(); },
      [](VORNKvoMiscDataImpl& m) { m.AddGroup(); },
      [](VORNKvoMiscDataImpl& m) { m.AddUserProperties(); },
      [](VORNKvoMiscDataImpl& m) { m.AddBimProperties(); },
      [](VORNKvoMiscDataImpl& m) { m.AddNoteParameters(); },
      [](VORNKvoMiscDataImpl& m) { m.AddMaterial(); },
      [](VORNKvoMiscDataImpl& m) { m.AddSymmetry(); },
      [](VORNKvoMiscDataImpl& m) { m.AddDisplaySet(); },
  };
  for (std::size_t i = 0; i < std::size(adders); ++i) {
    // A fresh object for each pass keeps items of earlier adders out, so the change from false to
    // true comes from one adder alone.
    const auto miscHolder = VORNMakeHeld<VORNKvoMiscDataImpl>();
    VORNKvoMiscDataImpl& misc = *miscHolder;
    EXPECT_FALSE(misc.HasData());
    adders[i](misc);
    EXPECT_TRUE(misc.HasData()) << "section " << i;
  }
}

// Every physical property, in the fixed order, with its unit type and the base
// quantities of its compound unit.
struct PropertyCase {
  // Doubles as the child name to look up and as the entry for the expected order of children.
  const char* element;
  // Several elements can share one unit type: YoungsModulus, YieldStrength, TensileStrength and
  // ShearModulus are all written as "Pressure".
  const char* unitType;
  // An empty list means that no "DimensionalAnalysis" child is expected at all, not an empty one.
  NameList quantities;
};

// Fills all nine properties of one material, then checks the order of the elements, the shape of
// each one and finally selected values in full.
TEST(MiscMaterial, EveryPropertyInFixedOrderWithItsUnit) {
  VORNUseCountedHolder<VORNKvoMiscDataImpl> misc(new VORNKvoMiscDataImpl);
  VORNKvoMiscMaterial& m = misc->AddMaterial();
  m.SetMaterialName(L"Steel");
  // Set in an order unlike the written one, to show the writer fixes the order.
  VORNKvoMiscMaterialPropertyPressureUnit pa(L"Pa");
  // A pascal is kg/(m*s^2), hence the exponents 1, -1 and -2 for mass, length and time. The same
  // unit object serves all four pressure properties.
  pa.SetUnitSystem(VORNUnitSystem::kSI);
  pa.SetMassComponent(1, VORNMassUnit::kKilogram);
  pa.SetLengthComponent(-1, VORNUnit::kMeter);
  pa.SetTimeComponent(-2, VORNTimeUnit::kSecond);
  m.SetMaterialShearModulus(4.0, pa);
  m.SetMaterialTensileStrength(3.0, pa);
  m.SetMaterialYieldStrength(2.5, pa);
  m.SetMaterialYoungsModulus(2.0, pa);
  VORNKvoMiscMaterialPropertySpecificHeatUnit heat(L"J/(kg*K)");
  heat.SetUnitSystem(VORNUnitSystem::kCGS);
  // An exponent of zero set together with a unit keeps that unit: mass is written as "Gram" with
  // dimension 0, whereas a component never set is written as "Undefined" with dimension 0.
  heat.SetMassComponent(0, VORNMassUnit::kGram);
  heat.SetLengthComponent(2, VORNUnit::kCentimeter);
  heat.SetTimeComponent(-2, VORNTimeUnit::kSecond);
  heat.SetTemperatureComponent(-1, VORNTemperatureUnit::kCelsius);
  m.SetMaterialSpecificHeat(460.5, heat);
  VORNKvoMiscMaterialPropertyThermalExpansionUnit expansion(L"1/K");
  // Only the temperature is set, yet the loop below still expects all four quantities for this
  // property.
  expansion.SetTemperatureComponent(-1, VORNTemperatureUnit::kKelvin);
  m.SetMaterialThermalExpansionCoefficient(1.2e-5, expansion);
  m.SetMaterialThermalConductivity(54.0, VORNKvoMiscMaterialPropertyThermalConductivityUnit());
  VORNKvoMiscMaterialPropertyDimensionlessUnit ratio(L"1");
  ratio.SetUnitSystem(VORNUnitSystem::kInchPoundSecond);
  m.SetMaterialPoissonsRatio(0.3, ratio);
  VORNKvoMiscMaterialPropertyDensityUnit density(L"kg/m^3");
  density.SetUnitSystem(VORNUnitSystem::kSI);
  density.SetMassComponent(1, VORNMassUnit::kKilogram);
  density.SetLengthComponent(-3, VORNUnit::kMeter);
  density.SetTimeComponent(0, VORNTimeUnit::kSecond);
  m.SetMaterialDensity(7850.0, density);

  WrittenMisc out;
  WriteMisc(misc.GetImpl(), nullptr, out);
  EXPECT_TRUE(out.result.IsSuccess());
  const pugi::xml_node material = out.Section("Materials").child("Material");
  // SetIsPartLevel was not called, so this also pins the default: a new material counts as body
  // level only.
  EXPECT_EQ(Attributes(material),
            (AttributeList{{"Name", "Steel"}, {"IsBodyLevelMaterialOnly", "Yes"}}));

  // The thermal units extend the mechanical quantities with the temperature, which comes last.
  const NameList mechanical = {"Mass", "Length", "Time"};
  const NameList thermal = {"Mass", "Length", "Time", "Temperature"};
  const PropertyCase cases[] = {
      {"Density", "Density", mechanical},
      {"YoungsModulus", "Pressure", mechanical},
      {"PoissonsRatio", "Dimensionless", {}},
      {"YieldStrength", "Pressure", mechanical},
      {"TensileStrength", "Pressure", mechanical},
      {"ThermalConductivity", "ThermalConductivity", thermal},
      {"ThermalExpansionCoefficient", "ThermalExpansionCoefficient", thermal},
      {"SpecificHeat", "SpecificHeat", thermal},
      {"ShearModulus", "Pressure", mechanical},
  };
  // The expected children are built from the table, so the order of its rows is itself checked.
  // "LinkedElements" closes the list even though no link was added.
  NameList expectedChildren;
  for (const PropertyCase& c : cases) expectedChildren.push_back(c.element);
  expectedChildren.push_back("LinkedElements");
  EXPECT_EQ(ChildNames(material), expectedChildren);

  for (const PropertyCase& c : cases) {
    const pugi::xml_node p = material.child(c.element);
    SCOPED_TRACE(c.element);
    EXPECT_STREQ(p.attribute("UnitType").value(), c.unitType);
    const NameList names = {"Value", "UnitString", "UnitType", "MeasurementSystem"};
    NameList written;
    // Collects only the names, in document order, because the values differ from property to
    // property and are checked further down.
    for (const auto& [name, value] : Attributes(p)) written.push_back(name);
    EXPECT_EQ(written, names);
    if (c.quantities.empty()) {
      EXPECT_TRUE(ChildNames(p).empty());
    } else {
      EXPECT_EQ(ChildNames(p), (NameList{"DimensionalAnalysis"}));
      EXPECT_EQ(ChildNames(p.child("DimensionalAnalysis")), c.quantities);
    }
  }

  // Density is traced completely: 7850 kg/m^3 gives mass 1, length -3 and time 0, and the value
  // 7850.0 is written without a decimal part.
  const pugi::xml_node d = material.child("Density");
  EXPECT_EQ(Attributes(d), (AttributeList{{"Value", "7850"},
                                          {"UnitString", "kg/m^3"},
                                          {"UnitType", "Density"},
                                          {"MeasurementSystem", "SI"}}));
  const pugi::xml_node analysis = d.child("DimensionalAnalysis");
  EXPECT_EQ(Attributes(analysis.child("Mass")),
            (AttributeList{{"Unit", "Kilogram"}, {"Dimension", "1"}}));
  EXPECT_EQ(Attributes(analysis.child("Length")),
            (AttributeList{{"Unit", "Meter"}, {"Dimension", "-3"}}));
  EXPECT_EQ(Attributes(analysis.child("Time")),
            (AttributeList{{"Unit", "Second"}, {"Dimension", "0"}}));

  // TensileStrength was set to 3.0 and its neighbour YieldStrength to 2.5, so a mix-up of the two
  // would show here.
  EXPECT_STREQ(material.child("TensileStrength").attribute("Value").value(), "3");
  EXPECT_STREQ(material.child("PoissonsRatio").attribute("MeasurementSystem").value(), "IPS");
  EXPECT_STREQ(material.child("PoissonsRatio").attribute("Value").value(), "0.3");
  const pugi::xml_node heatAnalysis = material.child("SpecificHeat").child("DimensionalAnalysis");
  EXPECT_STREQ(material.child("SpecificHeat").attribute("Value").value(), "460.5");
  EXPECT_STREQ(material.child("SpecificHeat").attribute("MeasurementSystem").value(), "CGS");
  EXPECT_EQ(Attributes(heatAnalysis.child("Mass")),
            (AttributeList{{"Unit", "Gram"}, {"Dimension", "0"}}));
  EXPECT_EQ(Attributes(heatAnalysis.child("Length")),
            (AttributeList{{"Unit", "Centimeter"}, {"Dimension", "2"}}));
  EXPECT_EQ(Attributes(heatAnalysis.child("Temperature")),
            (AttributeList{{"Unit", "Celsius"}, {"Dimension", "-1"}}));
}

// Two materials cover the two degrees of incompleteness: a unit with a text and one component, and
// a unit constructed with nothing set. Both must still give complete attributes.
TEST(MiscMaterial, UnitWithoutSystemOrComponentsWritesDefinedDefaults) {
  VORNUseCountedHolder<VORNKvoMiscDataImpl> misc(new VORNKvoMiscDataImpl);
  VORNKvoMiscMaterialPropertyThermalExpansionUnit partial(L"1/K");
  partial.SetTemperatureComponent(-1, VORNTemperatureUnit::kKelvin);
  misc->AddMaterial().SetMaterialThermalExpansionCoefficient(1.5, partial);
  misc->AddMaterial().SetMaterialThermalConductivity(
      54.0, VORNKvoMiscMaterialPropertyThermalConductivityUnit());
  WrittenMisc out;
  WriteMisc(misc.GetImpl(), nullptr, out);

  const pugi::xml_node first = out.Section("Materials").first_child();
  const pugi::xml_node expansion = first.child("ThermalExpansionCoefficient");
  EXPECT_STREQ(expansion.attribute("MeasurementSystem").value(), "Undefined");
  const pugi::xml_node a = expansion.child("DimensionalAnalysis");
  for (const char* quantity : {"Mass", "Length", "Time"}) {
    EXPECT_EQ(Attributes(a.child(quantity)),
              (AttributeList{{"Unit", "Undefined"}, {"Dimension", "0"}}))
        << quantity;
  }
  EXPECT_EQ(Attributes(a.child("Temperature")),
            (AttributeList{{"Unit", "Kelvin"}, {"Dimension", "-1"}}));

  // The second material is the next sibling. Its default unit has an empty "UnitString", which is
  // written rather than left out.
  const pugi::xml_node conductivity = first.next_sibling().child("ThermalConductivity");
  EXPECT_EQ(Attributes(conductivity), (AttributeList{{"Value", "54"},
                                                     {"UnitString", ""},
                                                     {"UnitType", "ThermalConductivity"},
                                                     {"MeasurementSystem", "Undefined"}}));
}

// The level is told by the attribute's name, not its value: one of two names appears, with "Yes"
// either way.
TEST(MiscMaterial, BareMaterialWritesLevelFlagAndEmptyLinkedElements) {
  for (const bool partLevel : {false, true}) {
    VORNUseCountedHolder<VORNKvoMiscDataImpl> misc(new VORNKvoMiscDataImpl);
    misc->AddMaterial().SetIsPartLevel(partLevel);
    WrittenMisc out;
    WriteMisc(misc.GetImpl(), nullptr, out);
    const pugi::xml_node material = out.Section("Materials").child("Material");
    EXPECT_EQ(
        Attributes(material),
        (AttributeList{{partLevel ? "IsPartLevelMaterial" : "IsBodyLevelMaterialOnly", "Yes"}}));
    EXPECT_EQ(ChildNames(material), (NameList{"LinkedElements"}));
    EXPECT_EQ(Attributes(material.child("LinkedElements")), (AttributeList{{"Count", "0"}}));
    EXPECT_TRUE(ChildNames(material.child("LinkedElements")).empty());
  }
}

// "Count" is the number of links stored, while the elements are only those with something to
// write. Four links are added and the second has neither identifier, so the count is 4 with three
// "ID" children.
TEST(MiscMaterial, LinkedElementsCountTheIndicesAndSkipThoseWithoutIdentifiers) {
  VORNUseCountedHolder<VORNKvoMiscDataImpl> misc(new VORNKvoMiscDataImpl);
  VORNKvoMiscMaterial& m = misc->AddMaterial();
  const VORNPersistentID source(new VORNPersistentIDSource("Src", L"Body.2"));
  m.AddLinkedElement(Tag(7), VORNPersistentID());
  m.AddLinkedElement(VORNPersistentID(), VORNPersistentID());
  m.AddLinkedElement(VORNPersistentID(), source);
  m.AddLinkedElement(Tag(9), source);
  WrittenMisc out;
  WriteMisc(misc.GetImpl(), nullptr, out);
  const pugi::xml_node links = out.Section("Materials").child("Material").child("LinkedElements");
  EXPECT_EQ(Attributes(links), (AttributeList{{"Count", "4"}}));
  EXPECT_EQ(ChildNames(links), (NameList{"ID", "ID", "ID"}));
  const pugi::xml_node first = links.child("ID");
  EXPECT_EQ(ChildNames(first), (NameList{"PersistentID"}));
  EXPECT_STREQ(first.child("PersistentID").attribute("UInt").value(), "7");
  // This is the third link added; it directly follows the first because the empty one left no
  // element.
  const pugi::xml_node onlySource = first.next_sibling();
  EXPECT_EQ(ChildNames(onlySource), (NameList{"OriginalID"}));
  EXPECT_EQ(Attributes(onlySource.child("OriginalID")),
            (AttributeList{{"Description", "Src"}, {"String", "Body.2"}}));
  EXPECT_EQ(ChildNames(onlySource.next_sibling()), (NameList{"PersistentID", "OriginalID"}));
}

// A failure inside one item must not stop the loop over the others, though the overall result
// still reports it.
TEST(MiscMaterial, FailedMaterialIsCountedAndTheNextOneWritten) {
  VORNUseCountedHolder<VORNKvoMiscDataImpl> misc(new VORNKvoMiscDataImpl);
  misc->AddMaterial().SetMaterialName(L"first");
  misc->AddMaterial().SetMaterialName(L"second");
  WrittenMisc out;
  {
    int materials = 0;
    // The hook makes an operation fail by returning true. The counter stands last in the
    // condition, so it advances only for "Material" nodes: the first sees 0 and fails, the second
    // sees 1 and passes.
    NUVXmlFaultScope fault([&](NUVXmlFaultHook::Operation op, const char* name) {
      return op == NUVXmlFaultHook::Operation::kAddNode && std::strcmp(name, "Material") == 0 &&
             materials++ == 0;
    });
    WriteMisc(misc.GetImpl(), nullptr, out);
  }
  EXPECT_TRUE(out.result.IsFailure());
  const pugi::xml_node materials = out.Section("Materials");
  // The count reflects the stored materials, so it stays 2 with one element written.
  EXPECT_EQ(Attributes(materials), (AttributeList{{"Count", "2"}}));
  EXPECT_EQ(ChildNames(materials), (NameList{"Material"}));
  EXPECT_STREQ(materials.child("Material").attribute("Name").value(), "second");
}

// When the section element itself cannot be added, its items are lost with it, but the later
// sections still follow.
TEST(MiscDocument, FailedContainerSkipsItsSectionOnly) {
  VORNUseCountedHolder<VORNKvoMiscDataImpl> misc(new VORNKvoMiscDataImpl);
  misc->AddLayer(3);
  misc->AddMaterial();
  WrittenMisc out;
  {
    NUVXmlFaultScope fault([](NUVXmlFaultHook::Operation op, const char* name) {
      return op == NUVXmlFaultHook::Operation::kAddNode && std::strcmp(name, "Layers") == 0;
    });
    WriteMisc(misc.GetImpl(), nullptr, out);
  }
  EXPECT_TRUE(out.result.IsFailure());
  NameList expected = kSections;
  // Removes "Layers", the second entry, leaving the other nine in their order.
  expected.erase(expected.begin() + 1);
  EXPECT_EQ(ChildNames(out.Main()), expected);
  EXPECT_STREQ(out.Section("Materials").attribute("Count").value(), "1");
}

// The German locale writes a decimal comma, which would turn 7850.25 into "7850,25" if the number
// were formatted by the locale.
TEST(MiscDocument, NumbersUseAPointUnderACommaLocale) {
  const char* host = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  if (!host) GTEST_SKIP() << "no comma locale installed";
  VORNUseCountedHolder<VORNKvoMiscDataImpl> misc(new VORNKvoMiscDataImpl);
  misc->AddMaterial().SetMaterialDensity(7850.25, VORNKvoMiscMaterialPropertyDensityUnit());
  WrittenMisc out;
  WriteMisc(misc.GetImpl(), nullptr, out);
  EXPECT_STREQ(
      out.Section("Materials").child("Material").child("Density").attribute("Value").value(),
      "7850.25");
  // The writer must also leave the process locale as it found it.
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  // The locale is global to the process, so it is set back for the tests that run afterwards.
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
