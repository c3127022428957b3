/*
 * Checks the XML that the misc data writer produces from data built in memory. Each test fills the
 * fixture's container, calls Write, which leaves the document and the result in out_, and compares
 * child names and attribute lists with the expected ones. Some tests pass an id mapping so that
 * original ids appear beside the current ones. Others keep a fault scope alive around Write to
 * make chosen node or attribute calls fail, and then check whether the failure reaches the result
 * and what is left in the document.
 */
#include <cstring>

#include "tests/misc/MiscTestSupport.h"

#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>

namespace {

class MiscSections : public ::testing::Test {
 protected:
  // With a null mapping the linked elements are written without their originals. Calling this
  // again writes the same container anew into out_, so tests that write twice fetch their nodes
  // again after each call.
  void Write(VORNKvoMappingDataImpl* mapping = nullptr) {
    WriteMisc(misc_.GetImpl(), mapping, out_);
  }
  // Gives the first item of a section, or a null node when there is none; later items are reached
  // through next_sibling.
  pugi::xml_node Item(const char* section) const { return out_.Section(section).first_child(); }

  VORNUseCountedHolder<VORNKvoMiscDataImpl> misc_{new VORNKvoMiscDataImpl};
  WrittenMisc out_;
};

// A fault hook that fails every AddNode (or attribute) of one name.
NUVXmlFaultHook::Predicate FailNamed(NUVXmlFaultHook::Operation operation, const char* failing) {
  // The lambda keeps the pointer to the name, not a copy, so the text must outlive the fault
  // scope; string literals do. The names are compared in full, so "Property" does not match
  // "Properties".
  return [operation, failing](NUVXmlFaultHook::Operation op, const char* name) {
    return op == operation && std::strcmp(name, failing) == 0;
  };
}

TEST_F(MiscSections, LayerWritesOptionalValuesOnlyWhenReported) {
  // Three layers cover the cases: an id alone, every value set, and an alpha without a colour.
  // IsCurrent appears on all of them, while name, colour and alpha appear just where they were
  // set.
  misc_->AddLayer(4);
  VORNKvoMiscLayerData& full = misc_->AddLayer(9);
  full.SetName(L"Hidden");
  full.SetIsCurrent(true);
  // The largest 16-bit value must come out unscaled, and a component of 0 must still be written
  // rather than taken as unset.
  full.SetRGBColor(65535, 0, 17);
  full.SetAlpha(200);
  misc_->AddLayer(-2).SetAlpha(3);
  Write();
  const pugi::xml_node bare = Item("Layers");
  EXPECT_EQ(Attributes(bare), (AttributeList{{"LayerId", "4"}, {"IsCurrent", "false"}}));
  EXPECT_TRUE(ChildNames(bare).empty());
  EXPECT_EQ(Attributes(bare.next_sibling()), (AttributeList{{"LayerId", "9"},
                                                            {"Name", "Hidden"},
                                                            {"IsCurrent", "true"},
                                                            {"Red", "65535"},
                                                            {"Green", "0"},
                                                            {"Blue", "17"},
                                                            {"Alpha", "200"}}));
  EXPECT_EQ(Attributes(bare.next_sibling().next_sibling()),
            (AttributeList{{"LayerId", "-2"}, {"IsCurrent", "false"}, {"Alpha", "3"}}));
  EXPECT_STREQ(out_.Section("Layers").attribute("Count").value(), "3");
}

TEST_F(MiscSections, LayerEntitiesAreModelerNodesWithCountAfterThem) {
  VORNKvoMiscLayerData& layer = misc_->AddLayer(1);
  // The two ids differ in kind: one holding a number writes a UInt attribute, one holding text
  // writes String. Both use the same node name.
  layer.AddEntity(Tag(5));
  layer.AddEntity(VORNPersistentID(new VORNPersistentIDSource("Src", L"Face.3")));
  Write();
  const pugi::xml_node entities = Item("Layers").child("Entities");
  EXPECT_EQ(ChildNames(entities), (NameList{"PersistentID", "PersistentID"}));
  EXPECT_EQ(Attributes(entities), (AttributeList{{"Count", "2"}}));
  EXPECT_EQ(Attributes(entities.first_child()),
            (AttributeList{{"Description", "NUV PersistentTag"}, {"UInt", "5"}}));
  EXPECT_EQ(Attributes(entities.last_child()),
            (AttributeList{{"Description", "Src"}, {"String", "Face.3"}}));
}

TEST_F(MiscSections, FailedLayerEntitiesDoNotFailTheLayer) {
  misc_->AddLayer(1).AddEntity(Tag(5));
  {
    // The fault lasts until the end of this block, so it covers the write and nothing after it.
    NUVXmlFaultScope fault(FailNamed(NUVXmlFaultHook::Operation::kAddNode, "Entities"));
    Write();
  }
  // A lost entity list is tolerated for a layer: the write still succeeds and the layer stays
  // without children. A selection set treats the same fault as a failure.
  EXPECT_TRUE(out_.result.IsSuccess());
  EXPECT_TRUE(ChildNames(Item("Layers")).empty());
}

TEST_F(MiscSections, LayerFilterWritesLayerNumbersAsValueNodes) {
  VORNKvoMiscLayerFilter& filter = misc_->AddLayerFilter();
  filter.SetAttributes(L"Visible", VORNKvoMiscLayerFilterType::kSelectable, true);
  filter.AddLayer(3);
  filter.AddLayer(7);
  misc_->AddLayerFilter();
  Write();
  const pugi::xml_node first = Item("LayerFilters");
  // The filter type is written as its number, here 4 for kSelectable, unlike property types and
  // symmetry modes, which are written by name.
  EXPECT_EQ(Attributes(first),
            (AttributeList{{"Name", "Visible"}, {"Type", "4"}, {"IsActive", "true"}}));
  const pugi::xml_node ids = first.child("LayerIds");
  EXPECT_EQ(ChildNames(ids), (NameList{"LayerId", "LayerId"}));
  // Each layer number is the text of its own element, not an attribute.
  EXPECT_STREQ(ids.first_child().text().get(), "3");
  EXPECT_STREQ(ids.last_child().text().get(), "7");
  EXPECT_EQ(Attributes(ids), (AttributeList{{"Count", "2"}}));

  const pugi::xml_node empty = first.next_sibling();
  // A filter with nothing set still writes all three attributes and an empty LayerIds list with a
  // Count of 0.
  EXPECT_EQ(Attributes(empty), (AttributeList{{"Name", ""}, {"Type", "0"}, {"IsActive", "false"}}));
  EXPECT_EQ(Attributes(empty.child("LayerIds")), (AttributeList{{"Count", "0"}}));
  EXPECT_TRUE(ChildNames(empty.child("LayerIds")).empty());
}

TEST_F(MiscSections, SelectionSetAndGroupAlwaysWriteTheirEntityList) {
  VORNKvoMiscSelectionSet& set = misc_->AddSelectionSet();
  set.SetName(L"Bolts");
  set.SetActive(true);
  VORNDynamicArray<VORNPersistentID> tags;
  tags.Add(Tag(11));
  tags.Add(Tag(12));
  set.AddEntityTags(tags);
  misc_->AddSelectionSet();
  Write();
  const pugi::xml_node first = Item("SelectionSets");
  EXPECT_EQ(Attributes(first), (AttributeList{{"Name", "Bolts"}, {"IsActive", "true"}}));
  EXPECT_EQ(ChildNames(first.child("Entities")), (NameList{"PersistentID", "PersistentID"}));
  EXPECT_STREQ(first.child("Entities").last_child().attribute("UInt").value(), "12");
  EXPECT_EQ(Attributes(first.child("Entities")), (AttributeList{{"Count", "2"}}));
  const pugi::xml_node empty = first.next_sibling();
  EXPECT_EQ(Attributes(empty), (AttributeList{{"Name", ""}, {"IsActive", "false"}}));
  // An empty set keeps its Entities element with a Count of 0, whereas a layer without entities
  // has no such element.
  EXPECT_EQ(Attributes(empty.child("Entities")), (AttributeList{{"Count", "0"}}));

  // Groups are not a section of the document; their writer is the same shape.
  NUVXmlDocWriter writer;
  writer.Initialize("Misc", false);
  // AddGroup is called directly here, so the generator gets the container but no mapping, and the
  // groups are placed straight under the root element.
  ExposedMiscGenerator generator(misc_.GetImpl(), nullptr);
  VORNKvoMiscGroup group;
  group.AddEntityTags(tags);
  EXPECT_TRUE(generator.AddGroup(writer.GetRootElement(), group).IsSuccess());
  EXPECT_TRUE(generator.AddGroup(writer.GetRootElement(), VORNKvoMiscGroup()).IsSuccess());
  pugi::xml_document doc;
  // The saved text is parsed again, so the checks see the finished document rather than the
  // writer's own state.
  ASSERT_TRUE(doc.load_string(writer.SaveToString().c_str()));
  const pugi::xml_node g = doc.child("Misc").child("Group");
  EXPECT_TRUE(Attributes(g).empty());
  EXPECT_EQ(ChildNames(g), (NameList{"Entities"}));
  EXPECT_EQ(ChildNames(g.child("Entities")), (NameList{"PersistentID", "PersistentID"}));
  EXPECT_EQ(Attributes(g.child("Entities")), (AttributeList{{"Count", "2"}}));
  EXPECT_EQ(Attributes(g.next_sibling().child("Entities")), (AttributeList{{"Count", "0"}}));
}

TEST_F(MiscSections, FailedSelectionListStillCountsAndFailsTheSet) {
  misc_->AddSelectionSet().SetName(L"s");
  {
    NUVXmlFaultScope fault(FailNamed(NUVXmlFaultHook::Operation::kAddNode, "Entities"));
    Write();
  }
  // The failure of the list reaches the overall result, yet the set and its attributes stay in the
  // document without the Entities child.
  EXPECT_TRUE(out_.result.IsFailure());
  EXPECT_EQ(Attributes(Item("SelectionSets")),
            (AttributeList{{"Name", "s"}, {"IsActive", "false"}}));
  EXPECT_TRUE(ChildNames(Item("SelectionSets")).empty());
}

TEST_F(MiscSections, DisplaySetTakesOriginalsFromTheMapping) {
  VORNKvoMiscDisplaySetData& set = misc_->AddDisplaySet();
  set.SetName(L"Check");
  set.AddEntity(Tag(1));
  set.AddEntity(Tag(2));
  misc_->AddDisplaySet().SetActive(true);
  VORNUseCountedHolder<VORNKvoMappingDataImpl> mapping(new VORNKvoMappingDataImpl);
  // The original id comes first and the current one second. Just Tag(2) is mapped, so Tag(1) shows
  // what happens to an element without an original.
  mapping->AddIdMapping(VORNPersistentID(new VORNPersistentIDSource("Src", L"Edge.9")), Tag(2));

  // The same data is written once without and once with the mapping, so the OriginalID node is the
  // one expected difference.
  for (const bool withMapping : {false, true}) {
    SCOPED_TRACE(withMapping);
    Write(withMapping ? mapping.GetImpl() : nullptr);
    const pugi::xml_node first = Item("DisplaySets");
    EXPECT_EQ(Attributes(first), (AttributeList{{"Name", "Check"}, {"IsActive", "false"}}));
    const pugi::xml_node links = first.child("LinkedElements");
    EXPECT_EQ(Attributes(links), (AttributeList{{"Count", "2"}}));
    EXPECT_EQ(ChildNames(links), (NameList{"ID", "ID"}));
    EXPECT_EQ(ChildNames(links.first_child()), (NameList{"PersistentID"}));
    // With the mapping, the link for Tag(2) gains an OriginalID, while the one for Tag(1) keeps
    // its PersistentID alone. Symmetry differs here: it writes an empty original for an unmapped
    // element.
    EXPECT_EQ(ChildNames(links.last_child()),
              withMapping ? (NameList{"PersistentID", "OriginalID"}) : (NameList{"PersistentID"}));
    if (withMapping) {
      EXPECT_EQ(Attributes(links.last_child().child("OriginalID")),
                (AttributeList{{"Description", "Src"}, {"String", "Edge.9"}}));
    }
    const pugi::xml_node second = first.next_sibling();
    // No name was set, so the Name attribute is left out; selection sets and layer filters write
    // an empty one instead.
    EXPECT_EQ(Attributes(second), (AttributeList{{"IsActive", "true"}}));
    EXPECT_EQ(Attributes(second.child("LinkedElements")), (AttributeList{{"Count", "0"}}));
  }
}

TEST_F(MiscSections, DisplaySetWhoseNameFailedWritesNoEntities) {
  VORNKvoMiscDisplaySetData& set = misc_->AddDisplaySet();
  set.SetName(L"Check");
  set.AddEntity(Tag(1));
  {
    // The fault hits attributes called Name, and the display set is the one item in this document
    // that writes one.
    NUVXmlFaultScope fault(FailNamed(NUVXmlFaultHook::Operation::kAddNodeAttribute, "Name"));
    Write();
  }
  EXPECT_TRUE(out_.result.IsFailure());
  const pugi::xml_node links = Item("DisplaySets").child("LinkedElements");
  // Count gives the number of entities in the data, not of nodes written: it is 1 although no ID
  // node follows.
  EXPECT_EQ(Attributes(links), (AttributeList{{"Count", "1"}}));
  EXPECT_TRUE(ChildNames(links).empty());
}

TEST_F(MiscSections, CoordinateSystemWritesEveryAttributeAndItsAxis) {
  VORNKvoMiscWCS& wcs = misc_->AddWCS();
  // The axes are turned by a quarter about Z, so X and Y differ in place and sign, and mixing them
  // up would show: YVector must read -1, 0, 0.
  const double o[3] = {1.5, 2, 3}, x[3] = {0, 1, 0}, y[3] = {-1, 0, 0}, z[3] = {0, 0, 1};
  wcs.SetAxis(o, x, y, z);
  wcs.SetActiveState(true);
  wcs.SetAttributes(L"W1", L"Top", true, 12);
  wcs.SetColor(10, 20, 30, 40);
  misc_->AddWCS();
  Write();
  const pugi::xml_node first = Item("WCSs");
  // The whole list is compared, so a missing or an additional attribute fails. The four colour
  // numbers share one attribute, joined by commas.
  EXPECT_EQ(Attributes(first), (AttributeList{{"IsActive", "true"},
                                              {"IsShow", "true"},
                                              {"Layer", "12"},
                                              {"Identifier", "W1"},
                                              {"Name", "Top"},
                                              {"HasColor", "true"},
                                              {"Color", "10,20,30,40"}}));
  const pugi::xml_node axis = first.child("Axis");
  EXPECT_EQ(ChildNames(axis), (NameList{"Origin", "XVector", "YVector", "ZVector"}));
  EXPECT_EQ(Attributes(axis.child("Origin")),
            (AttributeList{{"X", "1.5"}, {"Y", "2"}, {"Z", "3"}}));
  EXPECT_EQ(Attributes(axis.child("YVector")),
            (AttributeList{{"X", "-1"}, {"Y", "0"}, {"Z", "0"}}));

  // A system without colour or axis: the colour is four zeros, the axis all zeros.
  const pugi::xml_node bare = first.next_sibling();
  // An untouched system still writes all seven attributes; its layer number is -1, not 0.
  EXPECT_EQ(Attributes(bare), (AttributeList{{"IsActive", "false"},
                                             {"IsShow", "false"},
                                             {"Layer", "-1"},
                                             {"Identifier", ""},
                                             {"Name", ""},
                                             {"HasColor", "false"},
                                             {"Color", "0,0,0,0"}}));
  for (pugi::xml_node vector : bare.child("Axis").children()) {
    EXPECT_EQ(Attributes(vector), (AttributeList{{"X", "0"}, {"Y", "0"}, {"Z", "0"}}))
        << vector.name();
  }
}

TEST_F(MiscSections, SymmetryWritesModeTransformAndLinkedElement) {
  VORNKvoMiscSymmetryData& identity = misc_->AddSymmetry();
  identity.SetTransformMode(VORNKvoMiscSymmetryTransformMode::kTranslation);
  const double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const double t[3] = {0, 0, 0};
  identity.SetTransform(m, t);
  identity.SetLinkedElementPID(Tag(3));
  // This definition gets an element but neither a mode nor a transform, which gives the Unknown
  // mode and the zero vectors checked below.
  misc_->AddSymmetry().SetLinkedElementPID(Tag(4));
  VORNUseCountedHolder<VORNKvoMappingDataImpl> mapping(new VORNKvoMappingDataImpl);
  mapping->AddIdMapping(VORNPersistentID(new VORNPersistentIDSource("Src", L"Plane.1")), Tag(3));

  for (const bool withMapping : {false, true}) {
    SCOPED_TRACE(withMapping);
    Write(withMapping ? mapping.GetImpl() : nullptr);
    // The transform is missing from the second definition: zeros, and a failure.
    EXPECT_TRUE(out_.result.IsFailure());
    const pugi::xml_node first = Item("Symmetry");
    EXPECT_STREQ(first.name(), "Symmetry");
    EXPECT_EQ(Attributes(first), (AttributeList{{"TransformMode", "Translation"}}));
    EXPECT_EQ(ChildNames(first), (NameList{"Transform", "LinkedElement"}));
    const pugi::xml_node transform = first.child("Transform");
    // The matrix supplies the vectors U, V and W, and the separate translation array supplies T.
    EXPECT_EQ(ChildNames(transform), (NameList{"U", "V", "W", "T"}));
    EXPECT_EQ(Attributes(transform.child("U")),
              (AttributeList{{"X", "1"}, {"Y", "0"}, {"Z", "0"}}));
    EXPECT_EQ(Attributes(transform.child("V")),
              (AttributeList{{"X", "0"}, {"Y", "1"}, {"Z", "0"}}));
    EXPECT_EQ(Attributes(transform.child("W")),
              (AttributeList{{"X", "0"}, {"Y", "0"}, {"Z", "1"}}));
    EXPECT_EQ(Attributes(transform.child("T")),
              (AttributeList{{"X", "0"}, {"Y", "0"}, {"Z", "0"}}));
    const pugi::xml_node linked = first.child("LinkedElement");
    EXPECT_EQ(ChildNames(linked),
              withMapping ? (NameList{"PersistentID", "OriginalID"}) : (NameList{"PersistentID"}));

    const pugi::xml_node second = first.next_sibling();
    // The missing transform fails the write, but the mode, the zero vectors and the linked element
    // of this definition are still written.
    EXPECT_EQ(Attributes(second), (AttributeList{{"TransformMode", "Unknown"}}));
    for (pugi::xml_node v : second.child("Transform").children()) {
      EXPECT_EQ(Attributes(v), (AttributeList{{"X", "0"}, {"Y", "0"}, {"Z", "0"}})) << v.name();
    }
    // The mapping knows no original of the second element: an empty original node.
    EXPECT_EQ(ChildNames(second.child("LinkedElement")),
              withMapping ? (NameList{"PersistentID", "OriginalID"}) : (NameList{"PersistentID"}));
    if (withMapping) {
      EXPECT_EQ(Attributes(second.child("LinkedElement").child("OriginalID")),
                (AttributeList{{"Description", ""}, {"Undefined", ""}}));
    }
  }
}

TEST_F(MiscSections, PropertySetsWriteTheirPropertiesThenCount) {
  VORNKvoMiscUserProperties& user = misc_->AddUserProperties();
  user.SetName(L"Design");
  user.AddProperty({L"Revision", L"7", VORNKvoMiscPropertyType::kInteger});
  misc_->AddUserProperties().SetName(L"Empty");
  VORNKvoMiscBimPropertiesData& bim = misc_->AddBimProperties();
  bim.SetName(L"Pset");
  // A BIM property also carries a value type and a unit. The unit is written even when it is
  // empty, while the user property above writes neither attribute.
  bim.AddProperty({L"Width", L"0.2", VORNKvoMiscPropertyType::kDouble,
                   VORNKvoMiscPropertyValueType::kLength, L""});
  VORNKvoMiscNoteParameters& notes = misc_->AddNoteParameters();
  notes.SetName(L"Title");
  notes.AddParameter({L"Scale", L"1:2", VORNKvoMiscPropertyType::kString});
  Write();
  EXPECT_TRUE(out_.result.IsSuccess());

  const pugi::xml_node design = Item("UserProperties");
  EXPECT_STREQ(design.name(), "Properties");
  // Count exists on two levels: here it is the number of properties in this set, and on the
  // section it is the number of sets.
  EXPECT_EQ(Attributes(design), (AttributeList{{"Name", "Design"}, {"Count", "1"}}));
  EXPECT_EQ(Attributes(design.child("Property")),
            (AttributeList{{"Name", "Revision"}, {"Type", "Integer"}, {"Value", "7"}}));
  EXPECT_EQ(Attributes(design.next_sibling()), (AttributeList{{"Name", "Empty"}, {"Count", "0"}}));
  EXPECT_STREQ(out_.Section("UserProperties").attribute("Count").value(), "2");

  const pugi::xml_node pset = Item("BimProperties");
  // BIM and user properties share the node names Properties and Property; notes use NoteParameters
  // and NoteParameter.
  EXPECT_STREQ(pset.name(), "Properties");
  EXPECT_EQ(Attributes(pset.child("Property")), (AttributeList{{"Name", "Width"},
                                                               {"Type", "Double"},
                                                               {"Value", "0.2"},
                                                               {"ValueType", "Length"},
                                                               {"Unit", ""}}));

  const pugi::xml_node title = Item("Notes");
  EXPECT_STREQ(title.name(), "NoteParameters");
  EXPECT_EQ(ChildNames(title), (NameList{"NoteParameter"}));
  EXPECT_EQ(Attributes(title.child("NoteParameter")),
            (AttributeList{{"Name", "Scale"}, {"Type", "String"}, {"Value", "1:2"}}));
}

TEST_F(MiscSections, FailedPropertyIsCountedAndFailsItsSet) {
  VORNKvoMiscUserProperties& user = misc_->AddUserProperties();
  user.AddProperty({L"a", L"1", VORNKvoMiscPropertyType::kInteger});
  user.AddProperty({L"b", L"2", VORNKvoMiscPropertyType::kInteger});
  {
    // The predicate captures this counter by reference. It is declared before the scope and
    // therefore outlives it.
    int properties = 0;
    NUVXmlFaultScope fault([&](NUVXmlFaultHook::Operation op, const char* name) {
      // The counter moves only when a Property node is added, because the earlier conditions stop
      // the evaluation otherwise. The first such call sees 0 and fails; the second sees 1 and
      // passes, so "b" is written and "a" is not.
      return op == NUVXmlFaultHook::Operation::kAddNode && std::strcmp(name, "Property") == 0 &&
             properties++ == 0;
    });
    Write();
  }
  EXPECT_TRUE(out_.result.IsFailure());
  const pugi::xml_node set = Item("UserProperties");
  EXPECT_EQ(ChildNames(set), (NameList{"Property"}));
  EXPECT_STREQ(set.child("Property").attribute("Name").value(), "b");
  // The failed property is still counted: Count is 2 with a single Property node in the set.
  EXPECT_STREQ(set.attribute("Count").value(), "2");
}

// A failed child element of an item stops only what is below it; the item stays,
// with its other children, and its failure reaches the result.
TEST_F(MiscSections, FailedChildElementStopsItsOwnBranchOnly) {
  VORNKvoMiscWCS& wcs = misc_->AddWCS();
  wcs.SetAttributes(L"W", L"N", true, 1);
  VORNKvoMiscSymmetryData& symmetry = misc_->AddSymmetry();
  const double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const double t[3] = {0, 0, 0};
  // With the transform set, the symmetry writes without failure on its own, so a failed result
  // below comes from the injected fault.
  symmetry.SetTransform(m, t);
  symmetry.SetLinkedElementPID(Tag(3));
  // Names the node that is made to fail, the section it belongs to, and the children its item must
  // still have.
  struct Case {
    const char* failing;
    const char* section;
    NameList children;
  };
  // Transform and LinkedElement are siblings, so losing one must leave the other. Axis is the one
  // child of a coordinate system, so nothing remains there.
  const Case cases[] = {
      {"Axis", "WCSs", {}},
      {"Transform", "Symmetry", {"LinkedElement"}},
      {"LinkedElement", "Symmetry", {"Transform"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    {
      // Each round has its own scope, so the fault of one case is gone before the next write.
      NUVXmlFaultScope fault(FailNamed(NUVXmlFaultHook::Operation::kAddNode, c.failing));
      Write();
    }
    EXPECT_TRUE(out_.result.IsFailure());
    EXPECT_EQ(ChildNames(Item(c.section)), c.children);
    EXPECT_STREQ(out_.Section(c.section).attribute("Count").value(), "1");
  }
  // out_ now holds the last round, where just LinkedElement failed, so the coordinate system must
  // have its full set of seven attributes.
  EXPECT_EQ(Attributes(Item("WCSs")).size(), 7u);
}

}  // namespace
