/*
 * Builds the sample assembly in memory: a product, its references, the instances that place them,
 * document information, visualizations and property sets. MakeProductStructure creates the
 * references first, because an instance needs the reference it places, then gives them documents
 * and misc data, and places the instances last. References and instances are handles returned by
 * value and changed after they were added, so the code relies on a handle reaching the data held
 * by the product. AddPropertySets is a second step on such a structure and finds its targets by
 * name, so the names in both must agree.
 */
#include "tools/SampleAssembly.h"

#include <vector>

#include "tools/SampleBracket.h"
#include "tools/SampleVisualization.h"

#include <kvoxml/platform/assembly/VORNKvoPSInstanceMiscDataImpl.h>
#include <kvoxml/platform/assembly/VORNKvoPSReferenceMiscDataImpl.h>
#include <kvoxml/platform/docinfo/VORNKvoPartDocument.h>
#include <kvoxml/platform/misc/VORNKvoMiscBimPropertyData.h>
#include <kvoxml/platform/misc/VORNKvoMiscPropertyData.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>

namespace {

// The name serves twice: as the reference name that FindReference compares, and in the identifier,
// where "Bolt" gives "PID-Bolt". isPart fixes the kind of reference when it is made.
VORNKvoInputPSReference MakeReference(VORNKvoInputProductStructure& product, const wchar_t* name,
                                      bool isPart) {
  VORNKvoInputPSReference reference =
      isPart ? product.AddPartReference(name) : product.AddSubAssemblyReference(name);
  reference.SetPID(VORNString(L"PID-") + VORNString(name));
  return reference;
}

// The texts hold an umlaut, angle brackets and an ampersand, so writing them exercises encoding
// and XML escaping. The active configuration must stay one of the names added to the list below
// it.
VORNKvoPartDocument BracketDocument() {
  VORNKvoDocumentInformation information;
  information.SetModificationDate(L"2024-03-18T09:41:00");
  information.SetFileName(samplebracket::kSourceFileName);
  information.SetAuthor(L"Design office");
  information.SetOrganization(L"Halterwerk S\u00fcd");
  information.SetSourceSystem(L"Modeler 12");
  information.SetVersion(L"3");
  information.SetUnits(L"mm");
  information.SetComment(L"Machined bracket <rev B> & deburred");
  information.SetTolerance(0.001);
  information.SetDocumentType(L"Part");
  information.SetFormatType(L"Native");
  information.SetActiveConfiguration(L"Machined");
  information.AddConfiguration(L"Cast");
  information.AddConfiguration(L"Machined");
  return VORNKvoPartDocument(information);
}

VORNKvoPartDocument SimpleDocument(const wchar_t* fileName, const wchar_t* type) {
  VORNKvoDocumentInformation information;
  information.SetFileName(fileName);
  information.SetUnits(L"mm");
  information.SetDocumentType(type);
  return VORNKvoPartDocument(information);
}

// Units and active configuration are left unset, unlike in BracketDocument, so a document with
// absent values is covered too. The type Assembly matches the bolt being made as a sub-assembly
// reference.
VORNKvoPartDocument BoltDocument() {
  VORNKvoDocumentInformation information;
  information.SetFileName(L"bolt_m8x30.asm");
  information.SetAuthor(L"Standard parts");
  information.SetTolerance(0.0125);
  information.SetDocumentType(L"Assembly");
  // A configuration list that is present but empty.
  information.SetConfigurations({});
  return VORNKvoPartDocument(information);
}

}  // namespace

VORNKvoInputProductStructure SampleAssembly::MakeProductStructure() {
  VORNKvoInputProductStructure product(L"Bracket assembly");
  product.SetProductConfigurationName(L"Default");
  product.SetPID(L"PID-Bracket assembly");
  // Made with new and not deleted here: SetMiscDataImpl hands the raw pointer over.
  // AddUserProperties returns a reference to the set inside this object, so filling project fills
  // the misc data itself.
  VORNKvoPSReferenceMiscDataImpl* productMisc = new VORNKvoPSReferenceMiscDataImpl();
  VORNKvoMiscUserProperties& project = productMisc->AddUserProperties();
  project.SetName(L"Project");
  project.AddProperty({L"Customer", L"Maschinenbau & Co", VORNKvoMiscPropertyType::kString});
  project.AddProperty({L"Order", L"4711", VORNKvoMiscPropertyType::kInteger});
  product.SetMiscDataImpl(productMisc);

  // The assembly visualization places instances of sub-assemblies: the bracket and
  // the bolt are sub-assemblies of one body each, so that their instances are in
  // it; the washer, a part, sits inside the bolt and is placed by the misc data.
  VORNKvoInputPSReference bracket = MakeReference(product, L"Bracket", false);
  VORNKvoInputPSReference bolt = MakeReference(product, L"Bolt", false);
  VORNKvoInputPSReference washer = MakeReference(product, L"Washer", true);
  VORNKvoInputPSReference fixture = MakeReference(product, L"Fixture", false);
  bracket.SetDocument(BracketDocument());
  bolt.SetDocument(BoltDocument());
  VORNKvoPSReferenceMiscDataImpl* boltMisc = new VORNKvoPSReferenceMiscDataImpl();
  VORNKvoMiscBimPropertiesData& boltBim = boltMisc->AddBimProperties();
  boltBim.SetName(L"Pset_MechanicalFastenerBolt");
  // Values are passed as text whatever their type: the torque goes in as the string "25", with
  // kDouble giving its type and "N m" its unit.
  boltBim.AddProperty({L"TighteningTorque", L"25", VORNKvoMiscPropertyType::kDouble,
                       VORNKvoMiscPropertyValueType::kText, L"N m"});
  bolt.SetMiscDataImpl(boltMisc);
  washer.SetDocument(SimpleDocument(L"washer_m8.prt", L"Part"));
  bracket.SetVisualization(SampleVisualization::MakeExporter());
  bolt.SetVisualization(SampleVisualization::MakeBoltExporter());

  // No position matrix is set for this instance, unlike the bolts, whose offsets below are given
  // in the bracket's own coordinates.
  VORNKvoInputPSInstance bracket1 = product.AddRootInstance(L"Bracket.1", bracket);
  bracket1.SetPersistentName(L"Bracket:1");
  bracket1.SetRGBColor(30, 100, 200);
  bracket1.SetAlphaColor(255);
  bracket1.SetHidden(false);
  VORNKvoPSInstanceMiscDataImpl* bracketMisc = new VORNKvoPSInstanceMiscDataImpl();
  bracketMisc->SetConfigurationName(L"Machined");
  VORNKvoMiscUserProperties& inspection = bracketMisc->AddUserProperties();
  inspection.SetName(L"Inspection");
  inspection.AddProperty({L"Checked", L"true", VORNKvoMiscPropertyType::kBoolean});
  bracket1.SetMiscDataImpl(bracketMisc);

  // A bolt in each hole, its head on the seat: the counterbore floor, the top of
  // the plate at the through hole (turned a quarter), the top of the boss.
  const double inCounterbore[3] = {40.0, 25.0, 5.0};
  // A null rotation leaves only the offset to be given. The height is the plate thickness less the
  // counterbore depth, 10 - 5 = 5. These offsets are plain numbers, not the samplebracket
  // constants, so a change to the bracket's dimensions has to be repeated here.
  product.AddRootInstance(L"Bolt.1", bolt).SetInstancePositionMatrix(nullptr, inCounterbore);
  VORNKvoInputPSInstance bolt2 = product.AddRootInstance(L"Bolt.2", bolt);
  // Read as rows applied to a column vector, this takes (1, 0, 0) to (0, 1, 0) and leaves Z as it
  // is, so the bolt turns in its hole without tilting.
  const double quarterTurn[3][3] = {{0.0, -1.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}};
  const double inThroughHole[3] = {15.0, 25.0, 10.0};
  bolt2.SetInstancePositionMatrix(quarterTurn, inThroughHole);
  VORNKvoInputPSInstance bolt3 = product.AddRootInstance(L"Bolt.3", bolt);
  const double inBoss[3] = {65.0, 25.0, 25.0};
  // The height is the plate plus the boss, 10 + 15 = 25.
  bolt3.SetInstancePositionMatrix(nullptr, inBoss);
  bolt3.SetRGBColor(200, 170, 40);
  // A fixture that holds nothing visible, suppressed in this configuration.
  VORNKvoInputPSInstance fixture1 = product.AddRootInstance(L"Fixture.1", fixture);
  fixture1.SetSuppressed(true);
  fixture1.SetHidden(true);

  // The washer is added once, to the bolt reference and not to an instance. Bolt.1, Bolt.2 and
  // Bolt.3 all place that reference, so the washer comes with each of them.
  bolt.AddInstance(L"Washer.1", washer).SetRGBColor(180, 180, 185);
  return product;
}

// The active configuration has the same name as the product configuration set in
// MakeProductStructure, and is one of the two listed; change these together.
VORNKvoDocumentInformation SampleAssembly::MakeRootInformation() {
  VORNKvoDocumentInformation information;
  information.SetModificationDate(L"2024-03-20T16:05:00");
  information.SetFileName(L"bracket_assembly.asm");
  information.SetAuthor(L"Design office");
  information.SetSourceSystem(L"Modeler 12");
  information.SetUnits(L"mm");
  information.SetTolerance(0.01);
  information.SetDocumentType(L"Assembly");
  information.SetActiveConfiguration(L"Default");
  information.AddConfiguration(L"Default");
  information.AddConfiguration(L"Service");
  return information;
}

// Walks the references in index order and compares names exactly, so with duplicate names the
// lowest index wins. The result is a handle by value; without a match it is a default-constructed
// one.
VORNKvoInputPSReference SampleAssembly::FindReference(const VORNKvoInputProductStructure& structure,
                                                      const VORNString& name) {
  for (int i = 0; i < structure.GetReferencesCount(); ++i) {
    VORNKvoInputPSReference reference = structure.GetReference(i);
    if (reference.GetReferenceName() == name) return reference;
  }
  return VORNKvoInputPSReference();
}

namespace {

// One template serves reference and instance misc data, as both offer the same two Add calls. The
// sets are appended to what misc already holds, and owner goes into their names: "Bolt" gives
// "Bolt properties" and "Bolt BIM".
template <typename MiscData>
void AddSampleSets(MiscData& misc, const wchar_t* owner) {
  VORNKvoMiscUserProperties& user = misc.AddUserProperties();
  user.SetName(VORNString(owner) + VORNString(L" properties"));
  user.AddProperty(VORNKvoMiscPropertyData(L"Owner", L"Design office \u00a7 3 <B&C>",
                                           VORNKvoMiscPropertyType::kString));
  user.AddProperty(VORNKvoMiscPropertyData(L"Revision", L"4", VORNKvoMiscPropertyType::kInteger));
  user.AddProperty(
      VORNKvoMiscPropertyData(L"Released", L"2024-03-20", VORNKvoMiscPropertyType::kDate));
  VORNKvoMiscBimPropertiesData& bim = misc.AddBimProperties();
  bim.SetName(VORNString(owner) + VORNString(L" BIM"));
  bim.AddProperty(VORNKvoMiscBimPropertyData(L"Mass", L"12.75", VORNKvoMiscPropertyType::kDouble,
                                             VORNKvoMiscPropertyValueType::kMass, L"kg"));
  bim.AddProperty(VORNKvoMiscBimPropertyData(L"Fire rated", L"false",
                                             VORNKvoMiscPropertyType::kBoolean,
                                             VORNKvoMiscPropertyValueType::kUnknown, L""));
}

}  // namespace

// The product receives a new misc data object, so the Project set from MakeProductStructure is not
// in it, while Bolt and Bracket.1 keep their objects and gain sets. A second call would therefore
// add the sets to those two again.
void SampleAssembly::AddPropertySets(VORNKvoInputProductStructure& structure) {
  auto* root = new VORNKvoPSReferenceMiscDataImpl();
  AddSampleSets(*root, L"Bracket assembly");
  // An empty second user set.
  root->AddUserProperties().SetName(L"Notes");
  structure.SetMiscDataImpl(root);
  // The handle from FindReference is a temporary that is gone before the body runs; the pointer
  // stays usable because the structure still holds the reference.
  if (VORNKvoPSReferenceMiscDataImpl* drive = FindReference(structure, L"Bolt").GetMiscDataImpl()) {
    AddSampleSets(*drive, L"Bolt");
  }
  for (int i = 0; i < structure.GetRootInstancesCount(); ++i) {
    const VORNKvoInputPSInstance instance = structure.GetRootInstance(i);
    VORNKvoPSInstanceMiscDataImpl* misc = instance.GetMiscDataImpl();
    // Only Bracket.1 is given misc data in MakeProductStructure, so the pointer is checked before
    // use. Appending to the existing object is what keeps its configuration name.
    if (misc && instance.GetInstanceName() == VORNString(L"Bracket.1")) {
      AddSampleSets(*misc, L"Bracket.1");
    }
  }
}
