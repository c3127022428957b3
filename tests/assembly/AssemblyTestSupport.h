#pragma once

#include <vector>

#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>

namespace assemblytest {

// A small part visualization: a root, a geometry group and one mesh holding a
// single triangle of side size named body, in millimetres, with a bounding sphere
// centred on (size / 2, size / 2, 0) of radius size.
inline VORNDefaultVisualizationExporter SmallVisualization(const wchar_t* body, float size) {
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

// A pump of six references, each with a small visualization, for the readers'
// grouping and placement rules:
//
//   Housing.1  -> Housing (part)
//   Drive.1    -> Drive (sub-assembly: Motor.1 -> Motor, Bolt.1 and Bolt.2 -> Bolt)
//   Drive.2    -> Drive (turned a quarter about Z, shifted to 250.5, 0, 120)
//   Frame.1    -> Frame (sub-assembly: Rail.1 -> Rail, Drive.3 -> Drive at 0, 600, 0)
//
// References are made in the order Housing, Drive, Motor, Bolt, Frame, Rail, each
// with the identifier "PID-<name>"; Drive and Frame show the motor's body.
inline VORNKvoInputProductStructure PumpStructure() {
  VORNKvoInputProductStructure product(L"Pump");
  product.SetPID(L"PID-Pump");
  const auto make = [&](const wchar_t* name, bool part) {
    VORNKvoInputPSReference reference =
        part ? product.AddPartReference(name) : product.AddSubAssemblyReference(name);
    reference.SetPID(VORNString(L"PID-") + VORNString(name));
    return reference;
  };
  VORNKvoInputPSReference housing = make(L"Housing", true);
  VORNKvoInputPSReference drive = make(L"Drive", false);
  VORNKvoInputPSReference motor = make(L"Motor", true);
  VORNKvoInputPSReference bolt = make(L"Bolt", true);
  VORNKvoInputPSReference frame = make(L"Frame", false);
  VORNKvoInputPSReference rail = make(L"Rail", true);
  housing.SetVisualization(SmallVisualization(L"Housing body", 300));
  drive.SetVisualization(SmallVisualization(L"Motor body", 80));
  motor.SetVisualization(SmallVisualization(L"Motor body", 80));
  bolt.SetVisualization(SmallVisualization(L"Bolt body", 8));
  frame.SetVisualization(SmallVisualization(L"Motor body", 80));
  rail.SetVisualization(SmallVisualization(L"Rail body", 600));
  product.AddRootInstance(L"Housing.1", housing);
  const double lift[3] = {0.0, 0.0, 120.0};
  product.AddRootInstance(L"Drive.1", drive).SetInstancePositionMatrix(nullptr, lift);
  const double quarterTurn[3][3] = {{0.0, -1.0, 0.0}, {1.0, 0.0, 0.0}, {0.0, 0.0, 1.0}};
  const double offset[3] = {250.5, 0.0, 120.0};
  product.AddRootInstance(L"Drive.2", drive).SetInstancePositionMatrix(quarterTurn, offset);
  product.AddRootInstance(L"Frame.1", frame);
  drive.AddInstance(L"Motor.1", motor);
  const double boltAt[3] = {40.0, -12.5, 0.0}, boltAt2[3] = {-40.0, -12.5, 0.0};
  drive.AddInstance(L"Bolt.1", bolt).SetInstancePositionMatrix(nullptr, boltAt);
  drive.AddInstance(L"Bolt.2", bolt).SetInstancePositionMatrix(nullptr, boltAt2);
  frame.AddInstance(L"Rail.1", rail);
  const double driveOnFrame[3] = {0.0, 600.0, 0.0};
  frame.AddInstance(L"Drive.3", drive).SetInstancePositionMatrix(nullptr, driveOnFrame);
  return product;
}

}  // namespace assemblytest
