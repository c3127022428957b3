/*
 * Adds the part visualization document to the tool's document kinds: recognising, sampling,
 * checking, rewriting and summarising it. Reading goes from a document through a restorator into
 * an exporter, and writing goes from an exporter through a generator into a writer; a round trip
 * joins the two around one exporter. The summary takes neither path and counts directly in the
 * document's elements. The kind holds no state of its own, so a single constant object serves all
 * calls, registered during static initialization.
 */
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "tools/CensusTaking.h"
#include "tools/DocumentKind.h"
#include "tools/SampleVisualization.h"
#include "tools/VisualizationCheck.h"
#include "tools/VisualizationGeometry.h"

#include <kvoxml/platform/xml/NUVXmlDocumentWalk.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

namespace {

using S = VORNKvoVizStrings;
using Walk = NUVXmlDocumentWalk;

// Deeper levels are not counted, as in the generic summary.
constexpr std::size_t kMaxDepth = 4096;

int IntAttribute(const MOLIDOMElement_var& element, const char* name) {
  return Walk::GetIntAttribute(element, name, 0);
}

// The result is newly allocated and not freed here; RoundtripLoaded passes it on to its exporter.
VORNDocument* DocumentAt(const std::string& path, const VORNString& name) {
  return new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), name);
}

// The source document named by the reference header of document, so that a
// rewritten document names the same source; null when it has none.
VORNDocument* ReferencedDocument(const NUVXmlDocReader& document) {
  NUVXmlHeaderText::Fields fields;
  if (!Walk::GetHeaderFields(document, "kvoxml-reference", fields)) return nullptr;
  std::string source, name;
  // A header that lacks "Path" or "Name" still yields a document, with that part empty. When a
  // field is repeated, the last one counts.
  for (const auto& field : fields) {
    if (field.first == "Path") source = field.second;
    if (field.first == "Name") name = field.second;
  }
  return DocumentAt(source, VORNString::FromUtf8(name));
}

// The part visualization document: root "Visu" with the main element "VisuData".
class VisualizationKind : public DocumentKind {
 public:
  const char* Name() const override { return "part-visualization"; }

  bool Matches(const NUVXmlDocReader& document) const override {
    return RootName(document) == "Visu" && HasMainElement(document, "VisuData");
  }

  bool WriteSample(const std::string& folder, std::vector<std::string>& written,
                   ToolWarnings& warnings, std::string& error) const override {
    const VORNDefaultVisualizationExporter exporter = SampleVisualization::MakeExporter();
    // The same document once as the translator writes it, and once with the
    // exact curves of edges and the layers dumped.
    const struct {
      const char* file;
      bool dump;
    } samples[] = {{"part-visualization.xml", false}, {"part-visualization-dump.xml", true}};
    for (const auto& sample : samples) {
      // Both samples share one exporter, but each needs its own generator and writer, since the
      // dump setting and the output belong to a single file.
      NUVXmlGeneratorVisuXML generator(&exporter);
      generator.SetIsVisuDataDump(sample.dump);
      NUVXmlDocWriter writer;
      NUVXmlGeneratorVisuXML::SetHeaders(exporter, writer);
      writer.Initialize("Visu", true);
      const std::string path = (std::filesystem::path(folder) / sample.file).string();
      // A problem in generating is only recorded as a warning and the save is still tried; a
      // failed save is what ends the method.
      warnings.Add("writing the sample visualization " + path, writer.Generate(generator));
      if (writer.Save(path.c_str()).IsFailure()) {
        error = writer.GetLastError();
        return false;
      }
      // Added after the save succeeded, so the list names only files that were written. If the
      // second save fails, the first file remains listed.
      written.push_back(path);
    }
    return true;
  }

  bool HasReader() const override { return true; }

  void Check(NUVXmlDocReader& reader, ToolWarnings& findings) const override {
    VORNDefaultVisualizationExporter exporter;
    NUVXmlRestoratorVisuXML restorator(&exporter);
    RestoreChecked(reader, restorator, "VisuData", findings);
    // Must follow RestoreChecked, which fills the exporter; before it the restored count would
    // come from an empty scene.
    AddLeftOutGeometry("VisuData",
                       GeometryItemsWritten(Walk::GetChild(reader.GetRootElement(), "VisuData")),
                       GeometryItemsRestored(exporter), findings);
  }

  bool Roundtrip(const std::string& in, const std::string& out, ToolWarnings& warnings,
                 std::string& error) const override {
    auto document = std::make_shared<NUVXmlDocReader>();
    // Has to be set on the still empty document, before Initialize loads the file.
    NUVXmlRestoratorVisuXML::KeepLongListsOut(*document);
    if (document->Initialize(in).IsFailure()) {
      error = in + ": cannot be loaded";
      return false;
    }
    // Moving the pointer gives up this method's share of the document, so that the reset in
    // RoundtripLoaded can really free it.
    return RoundtripLoaded(std::move(document), in, out, warnings, error, nullptr);
  }

  bool ReadsLongLists() const override { return true; }

  // Restores the document into an exporter, frees the document, and then generates and saves the
  // new one. A caller that keeps its own shared pointer keeps the old document in memory
  // throughout.
  bool RoundtripLoaded(std::shared_ptr<NUVXmlDocReader> document, const std::string& in,
                       const std::string& out, ToolWarnings& warnings, std::string& error,
                       std::optional<RoundtripCensus>* written) const override {
    VORNDefaultVisualizationExporter exporter(DocumentAt(in, VORNString()));
    {
      // The inner block ends the restorator's life before the document it read from is let go.
      NUVXmlRestoratorVisuXML restorator(&exporter);
      warnings.Add("reading " + in, document->Restore(restorator, "Visu"));
    }
    // Reads the document's headers, so it must come before the reset.
    VORNDocument* const source = ReferencedDocument(*document);
    // The document read is let go before the one written is built.
    document.reset();
    // Replaces the document made from the input path, so that the headers are built from the
    // original source and not from the file just read. source is null when there was no reference
    // header.
    exporter.SetDocument(source);
    NUVXmlGeneratorVisuXML generator(&exporter);
    NUVXmlDocWriter writer(NUVXmlDocWriter::Mode::kStream);
    NUVXmlGeneratorVisuXML::SetHeaders(exporter, writer);
    writer.Initialize("Visu", true);
    // Tested before generating: if memory ran out while reading, the exporter may hold only part
    // of the document, and saving that would produce a file with content missing.
    if (warnings.OutOfMemory()) {
      error = "out of memory: " + out + " was not written";
      return false;
    }
    warnings.Add("writing " + out, writer.Generate(generator));
    // The census only reads the finished document, as the save does: it is taken
    // beside the save, on a thread of its own when one can be had.
    CensusTaking census;
    // A null written means that no census is wanted. census is declared after writer and so is
    // destroyed before it, also on the early return below.
    if (written) census.Start(writer);
    if (writer.Save(out.c_str()).IsFailure()) {
      error = writer.GetLastError();
      return false;
    }
    // The result may come from another thread, so it is looked at only after the wait.
    census.Wait();
    // Without a census result, *written keeps the value the caller gave it.
    if (written && census.Result()) *written = *census.Result();
    return true;
  }

  void Summarize(const NUVXmlDocReader& document, nlohmann::ordered_json& summary) const override {
    const MOLIDOMElement_var main = Walk::GetChild(document.GetRootElement(), "VisuData");
    nlohmann::ordered_json counts = nlohmann::ordered_json::object();
    for (const char* name : {S::ViewCount, S::CaptureCount, S::SceneNodeCount}) {
      std::string_view text;
      // Presence is tested first so that an absent count is left out of the summary instead of
      // appearing as 0.
      if (Walk::GetAttribute(main, name, text)) counts[name] = IntAttribute(main, name);
    }
    summary["visuDataCounts"] = counts;
    if (auto box = GeometryBoundingBox(main); !box.is_null()) summary["boundingBox"] = box;

    // Being sorted, the map gives the types in alphabetical order, wherever they occur in the
    // document.
    std::map<std::string, int> byType;
    long long faces = 0, vertices = 0, normals = 0, triangles = 0, edges = 0, points = 0;
    long long materials = 0, textures = 0, images = 0, cameras = 0;
    // Two sorts of totals are mixed here. Faces, edges, materials, textures and cameras are
    // counted element by element, while vertices, normals, triangles and points are sums of what
    // the count attributes claim. A face that states 24 vertices adds 1 to faces and 24 to
    // vertices, whatever it really holds.
    Walk::Walk(main, kMaxDepth, [&](const MOLIDOMElement_var& element, std::size_t) {
      const std::string_view name = Walk::GetName(element);
      if (name == S::SceneNode) {
        // The starting value is the label under which nodes without a type are grouped.
        std::string_view type = "(none)";
        Walk::GetAttribute(element, S::Type, type);
        ++byType[std::string(type)];
      } else if (name == S::Face) {
        ++faces;
        vertices += IntAttribute(element, S::VertexCount);
        normals += IntAttribute(element, S::NormalsCount);
      } else if (name == S::Polygons) {
        triangles += IntAttribute(element, S::TriangleCount);
      } else if (name == S::Edge) {
        ++edges;
      } else if (name == S::PointArray) {
        points += IntAttribute(element, S::PointsCount);
      } else if (name == S::VisuMaterial) {
        ++materials;
      } else if (name == S::VisuTexture) {
        ++textures;
      } else if (name == S::VisuTextureImage) {
        // An image element without child nodes is not counted, so images can be lower than the
        // number of such elements.
        if (Walk::HasChildNodes(element)) ++images;
      } else if (name == S::Camera) {
        ++cameras;
      }
      // The walk must go on below each element, because counted elements lie inside one another,
      // as faces do inside scene nodes.
      return true;
    });
    nlohmann::ordered_json types = nlohmann::ordered_json::object();
    // Distinct already (a map): appended without the object's linear lookup per name.
    for (const auto& [type, n] : byType) {
      types.get_ref<nlohmann::ordered_json::object_t&>().emplace_back(type, n);
    }
    summary["sceneNodesByType"] = types;
    summary["meshes"] = {
        {"faces", faces}, {"vertices", vertices}, {"normals", normals}, {"triangles", triangles}};
    summary["edges"] = edges;
    summary["points"] = points;
    summary["materials"] = {{"materials", materials}, {"textures", textures}, {"images", images}};
    summary["cameras"] = cameras;
  }
};

// The order matters: objects in one source file are constructed from top to bottom, so the kind
// exists before its address is registered. Both have internal linkage, so no other source can
// refer to them; in a static library the linker may leave out the whole object file, and the kind
// would then not be registered.
const VisualizationKind kVisualization;
const DocumentKindRegistration kRegistration(&kVisualization);

}  // namespace
