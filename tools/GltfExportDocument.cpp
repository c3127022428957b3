#include "tools/GltfExportDocument.h"

#include <filesystem>
#include <pugixml.hpp>

#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAsm.h>
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAssembly.h>
#include <kvoxml/frame/NUVXmlLimits.h>
#include <kvoxml/platform/assembly/VORNDefaultReferenceNameAssemblyExporter.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmExporter.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReferenceArray.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNDocument.h>
#include <kvoxml/platform/viz/VORNFile.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeTypesUtil.h>
#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

namespace {

bool IsPartVisualization(const NUVXmlDocReader& document) {
  return RootName(document) == "Visu" && HasMainElement(document, "VisuData");
}

bool IsAssemblyVisualization(const NUVXmlDocReader& document) {
  return RootName(document) == "Visu" && HasMainElement(document, "VisuPSData");
}

VORNDocument* DocumentAt(const std::string& path) {
  return new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), VORNString());
}

// The node transform of a "SceneNode" element: rows "U", "V", "W" and translation
// "T", each with "X", "Y", "Z"; false unless all twelve values are numbers.
bool ReadTransform(const pugi::xml_node& element, float matrix[9], float translation[3]) {
  const char* rows[] = {"U", "V", "W", "T"};
  for (int row = 0; row < 4; ++row) {
    const pugi::xml_node child = element.child(rows[row]);
    if (!child) return false;
    const char* axes[] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
      const pugi::xml_attribute value = child.attribute(axes[k]);
      float& target = row < 3 ? matrix[row * 3 + k] : translation[k];
      if (!value || !NUVNumberText::Parse(value.value(), target)) return false;
    }
  }
  return true;
}

// The library's reader keeps no node transforms, so they are taken from the
// document: each restored node is paired with the next "SceneNode" child element of
// the same type (the reader skips elements of types it does not accept), and gets
// that element's transform. Returns the number of nodes that found no element.
int ApplyTransforms(const pugi::xml_node& element, VORNVisualizationSceneGraphNode& node,
                    int depth) {
  if (depth > NUVXmlLimits::kMaxNestingDepth) return 0;
  if (auto* filled = dynamic_cast<VORNDefaultVisualizationSceneGraphNode*>(&node)) {
    float matrix[9], translation[3];
    if (ReadTransform(element, matrix, translation)) filled->SetTransform(matrix, translation);
  }
  int unpaired = 0;
  pugi::xml_node candidate = element.child("SceneNode");
  for (int i = 0; i < node.GetChildCount(); ++i) {
    const auto child = node.GetChild(i);
    if (!child) continue;
    while (candidate && VORNKvoVizNodeTypesUtil::VORNKvoVizNodeNameToVORNVizRepNodeName(
                            candidate.attribute("Type").value()) != child->GetName()) {
      candidate = candidate.next_sibling("SceneNode");
    }
    if (!candidate) {
      ++unpaired;
      continue;
    }
    unpaired += ApplyTransforms(candidate, *child, depth + 1);
    candidate = candidate.next_sibling("SceneNode");
  }
  return unpaired;
}

// Restores the loaded document with the library's visualization reader, so that
// the one parsed document serves the reader and the transforms.
bool ExportPart(NUVXmlDocReader& document, const std::string& in, const std::string& out,
                const GltfExportOptions& options, GltfExportFigures* figures,
                ToolWarnings& warnings, std::string& error) {
  VORNDefaultVisualizationExporter part(
      new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(in))), VORNString()));
  NUVXmlRestoratorVisuXML restorator(&part);
  warnings.Add("reading " + in, document.Restore(restorator));
  VORNVisualizationSceneGraphNode* root = nullptr;
  if (part.GetSceneRoot(root).IsSuccess() && root) {
    const pugi::xml_node element = pugi::xml_node(document.GetRootElement().GetNode())
                                       .child("VisuData")
                                       .child("SceneGraph")
                                       .child("SceneNode");
    if (ApplyTransforms(element, *root, 0) > 0) {
      warnings.Add("pairing the scene nodes of " + in + " with their transforms", VORN_NO_DATA);
    }
  }
  const std::string name = std::filesystem::path(in).stem().string();
  return ExportPartVisualizationToGlb(part, name, out, options, figures, error);
}

// Reads the references (with their part visualizations) and the instances (with
// their placements) through the two assembly visualization readers, gives each
// reference's scene nodes the transforms of its "PSReference" element, and writes
// each placed reference once, at each of its instances.
bool ExportAssembly(const NUVXmlDocReader& document, const std::string& in, const std::string& out,
                    const GltfExportOptions& options, GltfExportFigures* figures,
                    ToolWarnings& warnings, std::string& error) {
  VORNDefaultVisualizationAsmExporter restored(DocumentAt(in));
  const long read = NUVXmlRestoratorVisuXMLAsm_DoRestore(&restored);
  if (read == VORN_IO_ERROR || read == VORN_NOT_XML) {
    error = in + ": cannot be loaded";
    return false;
  }
  warnings.Add("reading the references of " + in, read);
  VORNDefaultReferenceNameAssemblyExporter placements(DocumentAt(in));
  warnings.Add("reading the instances of " + in,
               NUVXmlRestoratorVisuXMLAssembly_DoRestore(&placements));

  const pugi::xml_node references =
      pugi::xml_node(document.GetRootElement().GetNode()).child("VisuPSData").child("PSReferences");
  std::vector<GltfAssemblyReference> parts;
  if (const VORNDefaultVisualizationAsmReferenceArray* array =
          restored.GetDefaultAsmReferences().GetImpl()) {
    for (int i = 0; i < array->GetCount(); ++i) {
      const VORNDefaultVisualizationAsmReference* reference = array->GetDefaultAsmReference(i);
      if (!reference) continue;
      const std::string name = reference->GetReferenceName().ToUtf8();
      VORNVisualizationSceneGraphNode* root = nullptr;
      const pugi::xml_node element =
          references.find_child_by_attribute("PSReference", "PSReferenceName", name.c_str())
              .child("SceneGraph")
              .child("SceneNode");
      if (reference->GetVisualization().GetSceneRoot(root).IsSuccess() && root &&
          ApplyTransforms(element, *root, 0) > 0) {
        warnings.Add("pairing the scene nodes of reference " + name + " with their transforms",
                     VORN_NO_DATA);
      }
      parts.push_back({name, &reference->GetVisualization()});
    }
  }
  std::vector<GltfAssemblyInstance> instances;
  for (const auto& group : placements.GetAsmReferenceInstances()) {
    for (const auto& entry : group.second) {
      GltfAssemblyInstance instance;
      instance.name = entry.first.ToUtf8();
      instance.reference = group.first.ToUtf8();
      for (int row = 0; row < 3; ++row) {
        instance.u[row] = entry.second.GetElement(row, 0);
        instance.v[row] = entry.second.GetElement(row, 1);
        instance.w[row] = entry.second.GetElement(row, 2);
        instance.t[row] = entry.second.GetElement(row, 3);
      }
      instances.push_back(std::move(instance));
    }
  }
  int unknown = 0;
  const std::string name = std::filesystem::path(in).stem().string();
  const bool written =
      ExportAssemblyToGlb(parts, instances, name, out, options, figures, &unknown, error);
  if (unknown > 0) {
    warnings.Add("placing " + std::to_string(unknown) + " instances of references that " + in +
                     " does not hold",
                 VORN_NO_DATA);
  }
  return written;
}

}  // namespace

bool ExportDocumentToGlb(const std::string& in, const std::string& out,
                         const GltfExportOptions& options, GltfExportFigures* figures,
                         ToolWarnings& warnings, std::string& error) {
  NUVXmlDocReader reader;
  if (reader.Initialize(in).IsFailure()) {
    error = reader.GetLastError();
    return false;
  }
  if (IsPartVisualization(reader)) {
    return ExportPart(reader, in, out, options, figures, warnings, error);
  }
  if (IsAssemblyVisualization(reader)) {
    return ExportAssembly(reader, in, out, options, figures, warnings, error);
  }
  error = in + ": not a visualization document (root element \"" + RootName(reader) + "\")";
  return false;
}
