// Writes the assembly visualization of one part (a triangular plate) placed twice,
// reads it back and prints what came back. Usage: AssemblyTwoInstances [FILE].
#include <cstdio>
#include <string>

#include <kvoxml/assembly/NUVXmlGeneratorVizAsm.h>
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAsm.h>
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAssembly.h>
#include <kvoxml/platform/assembly/VORNVisualizationAsmReferenceArray.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlDocumentInfo.h>
#include <kvoxml/platform/xml/NUVXmlVersion.h>

using Node = VORNDefaultVisualizationSceneGraphNode;

// The part: Root > Geometry > Meshes > Mesh with one triangle in z = 0.
VORNDefaultVisualizationExporter Plate() {
  auto points = VORNMakeHeld<VORNDefaultVisualizationPointsArrayFloat>();
  points->SetPoints({0, 0, 0, 40, 0, 0, 0, 30, 0});
  auto normals = VORNMakeHeld<VORNDefaultVisualizationNormalsArrayFloat>();
  normals->SetNormals({0, 0, 1, 0, 0, 1, 0, 0, 1});
  auto triangle = VORNMakeHeld<VORNDefaultVisualizationTessellationArray>();
  const int corners[] = {0, 1, 2};
  triangle->AddTessellationData(VORNDefaultVisualizationTessellationArray::kTriangles, corners, 3);
  auto face = VORNMakeHeld<VORNDefaultVisualizationMesh>();
  face->SetMeshData(points, normals, triangle, {});
  auto body = VORNMakeHeld<VORNDefaultVisualizationMeshBody>();
  body->AddFace(face);

  auto root = VORNMakeHeld<Node>(Node::VORN_VIS_NODE_ROOT);
  VORNDefaultVisualizationSceneGraphNodeHandle node = root;
  for (const wchar_t* name :
       {Node::VORN_VIS_NODE_GEOMETRY, Node::VORN_VIS_NODE_MESHES, Node::VORN_VIS_NODE_MESH}) {
    auto child = VORNMakeHeld<Node>(name);
    node->AddChild(child);
    node = child;
  }
  node->SetVisualizationMeshBody(body);
  VORNDefaultVisualizationExporter part;
  part.SetSceneRoot(root);
  return part;
}

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "assembly.xml";
  // The product: a reference holding the plate's visualization (linked by its PID),
  // placed twice, the second 50 along X. The document places instances of references
  // that are not parts, so the plate is a reference of its own, not a part in one.
  VORNKvoInputProductStructure product(L"Pair");
  VORNKvoInputPSReference plate = product.AddSubAssemblyReference(L"Plate");
  plate.SetPID(L"PID-Plate");
  plate.SetVisualization(Plate());
  const double identity[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const double left[3] = {0, 0, 0}, right[3] = {50, 0, 0};
  product.AddRootInstance(L"Left", plate).SetInstancePositionMatrix(identity, left);
  product.AddRootInstance(L"Right", plate).SetInstancePositionMatrix(identity, right);

  auto data = VORNMakeHeld<VORNKvoVizPSDataImpl>();
  data->SetPSReferences(new VORNKvoVizPSReferenceIterImpl(product.MakeVisualizationReferences()));
  NUVXmlGeneratorVizAsm generator(data.GetImpl(), &product);
  generator.SetGenerationMode(3);
  NUVXmlDocWriter writer;
  writer.SetDocumentInfo(NUVXmlDocumentInfo("xmlVisuAsm", "KenvoVersion",
                                            NUVXmlVersion::GetCurrentProductVersionAsString(), 1));
  VORNResult result = writer.Initialize("Visu", true);
  result &= writer.Generate(generator);
  result &= writer.Save(path.c_str());
  if (result.IsFailure()) {
    std::fprintf(stderr, "writing %s: %s\n", path.c_str(), VORNResult::GetCodeText(result));
    return 1;
  }

  // Read back the instances with their placements and the references with theirs.
  VORNDefaultReferenceNameAssemblyExporter names(new VORNDocument(new VORNFile(path), L"Pair"));
  VORNDefaultVisualizationAsmExporter references(new VORNDocument(new VORNFile(path), L"Pair"));
  if (NUVXmlRestoratorVisuXMLAssembly_DoRestore(&names) != VORN_SUCCESS ||
      NUVXmlRestoratorVisuXMLAsm_DoRestore(&references) != VORN_SUCCESS) {
    std::fprintf(stderr, "reading %s failed\n", path.c_str());
    return 1;
  }
  for (const auto& group : names.GetAsmReferenceInstances()) {
    for (const auto& instance : group.second) {
      std::printf("instance %s of %s at %g %g %g\n", instance.first.ToUtf8().c_str(),
                  group.first.ToUtf8().c_str(), instance.second.GetElement(0, 3),
                  instance.second.GetElement(1, 3), instance.second.GetElement(2, 3));
    }
  }
  const auto* array = references.GetDefaultAsmReferences().GetImpl();
  for (int i = 0; array && i < array->GetCount(); ++i) {
    if (const auto* reference = array->GetDefaultAsmReference(i)) {
      std::printf("reference %s, %s\n", reference->GetReferenceName().ToUtf8().c_str(),
                  reference->GetDefaultVisualization().GetDefaultSceneRoot()
                      ? "with its part visualization"
                      : "without part visualization");
    }
  }
  return 0;
}
