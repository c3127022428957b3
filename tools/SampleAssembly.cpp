#include "tools/SampleAssembly.h"

#include <vector>

#include "tools/SampleVisualization.h"

#include <kvoxml/platform/assembly/VORNKvoPSInstanceMiscDataImpl.h>
#include <kvoxml/platform/assembly/VORNKvoPSReferenceMiscDataImpl.h>
#include <kvoxml/platform/docinfo/VORNKvoPartDocument.h>
#include <kvoxml/platform/misc/VORNKvoMiscBimPropertyData.h>
#include <kvoxml/platform/misc/VORNKvoMiscPropertyData.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>

namespace {

VORNKvoInputPSReference MakeReference(VORNKvoInputProductStructure& product, const wchar_t* name,
                                      bool isPart) {
  VORNKvoInputPSReference reference =
      isPart ? product.AddPartReference(name) : product.AddSubAssemblyReference(name);
  reference.SetPID(VORNString(L"PID-") + VORNString(name));
  return reference;
}

VORNKvoPartDocument HousingDocument() {
  VORNKvoDocumentInformation information;
  information.SetModificationDate(L"2024-03-18T09:41:00");
  information.SetFileName(L"housing.prt");
  information.SetAuthor(L"Design office");
  information.SetOrganization(L"Pumpenwerk S\u00fcd");
  information.SetSourceSystem(L"Modeler 12");
  information.SetVersion(L"3");
  information.SetUnits(L"mm");
  information.SetComment(L"Cast housing <rev B> & seals");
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

VORNKvoPartDocument DriveDocument() {
  VORNKvoDocumentInformation information;
  information.SetFileName(L"drive.asm");
  information.SetAuthor(L"Drive team");
  information.SetTolerance(0.0125);
  information.SetDocumentType(L"Assembly");
  // A configuration list that is present but empty.
  information.SetConfigurations({});
  return VORNKvoPartDocument(information);
}

// A small part visualization: a root, a geometry group and one mesh holding a
// single triangle named body, with a unit and a bounding sphere.
VORNDefaultVisualizationExporter SmallVisualization(const wchar_t* body, float size) {
  using Node = VORNDefaultVisualizationSceneGraphNode;
  using NodeHandle = VORNDefaultVisualizationSceneGraphNodeHandle;
  const auto add = [](const NodeHandle& parent, NodeHandle child) {
    parent->AddChild(VORNVisualizationSceneGraphNodeHandle(child.GetImpl()));
    return child;
  };
  NodeHandle root(new Node(VORNVisualizationSceneGraphNode::VORN_VIS_NODE_ROOT));
  NodeHandle geometry =
      add(root, NodeHandle(new Node(VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMETRY)));
  NodeHandle meshes =
      add(geometry, NodeHandle(new Node(VORNVisualizationSceneGraphNode::VORN_VIS_NODE_MESHES)));
  NodeHandle mesh = add(meshes, NodeHandle(new Node(VORNString(L"Mesh"))));

  VORNVisualizationPointsArrayHandle points(new VORNDefaultVisualizationPointsArrayFloat());
  points->SetPoints(std::vector<float>{0, 0, 0, size, 0, 0, 0, size, 0});
  VORNVisualizationNormalsArrayHandle normals(new VORNDefaultVisualizationNormalsArrayFloat());
  normals->SetNormals(std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1});
  VORNVisualizationTessellationArrayHandle triangles(
      new VORNDefaultVisualizationTessellationArray());
  const int corners[] = {0, 1, 2};
  triangles->AddTessellationData(VORNDefaultVisualizationTessellationArray::kTriangles, corners, 3);
  VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
  face->SetMeshData(points, normals, triangles, {});
  VORNVisualizationMeshBodyHandle meshBody(new VORNDefaultVisualizationMeshBody());
  meshBody->SetDisplayName(body);
  meshBody->SetGeometryType(VORNDefaultVisualizationBodyInfo::kBody);
  meshBody->AddFace(face);
  mesh->SetVisualizationMeshBody(meshBody);

  VORNDefaultVisualizationExporter exporter;
  exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(root.GetImpl()));
  exporter.SetVisualizationUnit(VORNUnit::kMillimeter);
  const float center[3] = {size / 2, size / 2, 0};
  exporter.SetBoundingSphere(center, size);
  return exporter;
}

}  // namespace

VORNKvoInputProductStructure SampleAssembly::MakeProductStructure() {
  VORNKvoInputProductStructure product(L"Pump");
  product.SetProductConfigurationName(L"Default");
  product.SetPID(L"PID-Pump");
  VORNKvoPSReferenceMiscDataImpl* productMisc = new VORNKvoPSReferenceMiscDataImpl();
  VORNKvoMiscUserProperties& project = productMisc->AddUserProperties();
  project.SetName(L"Project");
  project.AddProperty({L"Customer", L"Stadtwerke & Co", VORNKvoMiscPropertyType::kString});
  project.AddProperty({L"Order", L"4711", VORNKvoMiscPropertyType::kInteger});
  product.SetMiscDataImpl(productMisc);

  VORNKvoInputPSReference housing = MakeReference(product, L"Housing", true);
  VORNKvoInputPSReference drive = MakeReference(product, L"Drive", false);
  VORNKvoInputPSReference motor = MakeReference(product, L"Motor", true);
  VORNKvoInputPSReference bolt = MakeReference(product, L"Bolt", true);
  VORNKvoInputPSReference frame = MakeReference(product, L"Frame", false);
  VORNKvoInputPSReference rail = MakeReference(product, L"Rail", true);
  housing.SetDocument(HousingDocument());
  drive.SetDocument(DriveDocument());
  VORNKvoPSReferenceMiscDataImpl* driveMisc = new VORNKvoPSReferenceMiscDataImpl();
  VORNKvoMiscBimPropertiesData& driveBim = driveMisc->AddBimProperties();
  driveBim.SetName(L"Pset_PumpTypeCommon");
  driveBim.AddProperty({L"FlowRate", L"12.5", VORNKvoMiscPropertyType::kDouble,
                        VORNKvoMiscPropertyValueType::kText, L"m3/h"});
  drive.SetMiscDataImpl(driveMisc);
  motor.SetDocument(SimpleDocument(L"motor.prt", L"Part"));
  bolt.SetDocument(SimpleDocument(L"bolt_m8.prt", L"Part"));
  rail.SetDocument(SimpleDocument(L"rail.prt", L"Part"));
  housing.SetVisualization(SampleVisualization::MakeExporter());
  // Sub-assemblies carry a visualization of their own too, so that the instances
  // placing them come back when the document is read.
  drive.SetVisualization(SmallVisualization(L"Drive casing", 150));
  frame.SetVisualization(SmallVisualization(L"Frame body", 900));
  motor.SetVisualization(SmallVisualization(L"Motor body", 80));
  bolt.SetVisualization(SmallVisualization(L"Bolt body", 8));
  rail.SetVisualization(SmallVisualization(L"Rail body", 600));

  VORNKvoInputPSInstance housing1 = product.AddRootInstance(L"Housing.1", housing);
  housing1.SetPersistentName(L"Housing:1");
  housing1.SetRGBColor(200, 200, 210);
  housing1.SetAlphaColor(255);
  housing1.SetHidden(false);
  VORNKvoPSInstanceMiscDataImpl* housingMisc = new VORNKvoPSInstanceMiscDataImpl();
  housingMisc->SetConfigurationName(L"Machined");
  VORNKvoMiscUserProperties& inspection = housingMisc->AddUserProperties();
  inspection.SetName(L"Inspection");
  inspection.AddProperty({L"Checked", L"true", VORNKvoMiscPropertyType::kBoolean});
  housing1.SetMiscDataImpl(housingMisc);

  const double lift[3] = {0.0, 0.0, 120.0};
  product.AddRootInstance(L"Drive.1", drive).SetInstancePositionMatrix(nullptr, lift);
  VORNKvoInputPSInstance drive2 = product.AddRootInstance(L"Drive.2", drive);
  const double quarterTurn[3][3] = {{0.0, -1.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}};
  const double offset[3] = {250.5, 0.0, 120.0};
  drive2.SetInstancePositionMatrix(quarterTurn, offset);
  drive2.SetSuppressed(true);
  product.AddRootInstance(L"Frame.1", frame);

  drive.AddInstance(L"Motor.1", motor).SetRGBColor(0, 90, 160);
  const double boltAt[3] = {40.0, -12.5, 0.0};
  drive.AddInstance(L"Bolt.1", bolt).SetInstancePositionMatrix(nullptr, boltAt);
  VORNKvoInputPSInstance bolt2 = drive.AddInstance(L"Bolt.2", bolt);
  const double boltAt2[3] = {-40.0, -12.5, 0.0};
  bolt2.SetInstancePositionMatrix(nullptr, boltAt2);
  bolt2.SetHidden(true);

  frame.AddInstance(L"Rail.1", rail);
  const double driveOnFrame[3] = {0.0, 600.0, 0.0};
  frame.AddInstance(L"Drive.3", drive).SetInstancePositionMatrix(nullptr, driveOnFrame);
  return product;
}

VORNKvoDocumentInformation SampleAssembly::MakeRootInformation() {
  VORNKvoDocumentInformation information;
  information.SetModificationDate(L"2024-03-20T16:05:00");
  information.SetFileName(L"pump.asm");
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

VORNKvoInputPSReference SampleAssembly::FindReference(const VORNKvoInputProductStructure& structure,
                                                      const VORNString& name) {
  for (int i = 0; i < structure.GetReferencesCount(); ++i) {
    VORNKvoInputPSReference reference = structure.GetReference(i);
    if (reference.GetReferenceName() == name) return reference;
  }
  return VORNKvoInputPSReference();
}

namespace {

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

void SampleAssembly::AddPropertySets(VORNKvoInputProductStructure& structure) {
  auto* root = new VORNKvoPSReferenceMiscDataImpl();
  AddSampleSets(*root, L"Pump");
  // An empty second user set.
  root->AddUserProperties().SetName(L"Notes");
  structure.SetMiscDataImpl(root);
  if (VORNKvoPSReferenceMiscDataImpl* drive =
          FindReference(structure, L"Drive").GetMiscDataImpl()) {
    AddSampleSets(*drive, L"Drive");
  }
  for (int i = 0; i < structure.GetRootInstancesCount(); ++i) {
    const VORNKvoInputPSInstance instance = structure.GetRootInstance(i);
    VORNKvoPSInstanceMiscDataImpl* misc = instance.GetMiscDataImpl();
    if (misc && instance.GetInstanceName() == VORNString(L"Housing.1")) {
      AddSampleSets(*misc, L"Housing.1");
    }
  }
}
