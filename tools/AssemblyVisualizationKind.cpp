/*
 * Supports one kind of document in the tools, the assembly visualization: recognising it, writing
 * a sample, checking what the readers restore, writing a read document again and summarising it. A
 * roundtrip reads the file twice, once for the references with their part visualizations and once
 * for the instances with their placements. RebuiltAssembly joins the two results by reference name
 * into a product structure and a reference array, which then feed the generator. The constants at
 * the end register the kind when the program starts.
 */
#include <filesystem>
#include <string>
#include <unordered_map>

#include "tools/DocumentKind.h"
#include "tools/SampleAssembly.h"
#include "tools/VisualizationCheck.h"

#include <kvoxml/assembly/NUVXmlGeneratorVizAsm.h>
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAsm.h>
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAssembly.h>
#include <kvoxml/platform/assembly/VORNDefaultReferenceNameAssemblyExporter.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmExporter.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReference.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReferenceArray.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlDocumentInfo.h>
#include <kvoxml/platform/xml/NUVXmlDocumentWalk.h>
#include <kvoxml/platform/xml/NUVXmlHeaderText.h>
#include <kvoxml/platform/xml/NUVXmlVersion.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

namespace {

// Takes the path as UTF-8 and makes a new document on each call, so the two exporters in Roundtrip
// do not share one.
VORNDocument* DocumentAt(const std::string& path) {
  return new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), VORNString());
}

// The product information header ("kvoxml-product") of the file at path, so that a
// rewritten document names the same product; false when the file has none.
bool ProductInfo(const std::string& path, std::string& type, std::string& product) {
  // On failure type and product keep the caller's values, and so does either one if its field is
  // missing. The header is looked up only after the file has loaded.
  NUVXmlDocReader document;
  NUVXmlHeaderText::Fields fields;
  if (document.Initialize(path.c_str()).IsFailure() ||
      !NUVXmlDocumentWalk::GetHeaderFields(document, "kvoxml-product", fields)) {
    return false;
  }
  for (const auto& field : fields) {
    if (field.first == "Type") type = field.second;
    if (field.first == "Path") product = field.second;
  }
  return true;
}

// A product structure rebuilt from what the two readers return: one sub-assembly
// reference per restored reference, linked to its visualization by a made-up
// identifier, and every instance a root instance of the first reference of its
// reference's name (instances of a name no restored reference carries get a
// reference of their own, without visualization). The document does not say
// which instance sits inside which, so every instance comes back on one level;
// written again, the instances keep their order and placements. A flat structure
// also cannot contain a cycle, whatever the document holds.
struct RebuiltAssembly {
  // The generator is given the address of this member, so the RebuiltAssembly must outlive it.
  VORNKvoInputProductStructure product{VORNString()};
  VORNVisualizationAsmReferenceArrayHandle references{new VORNVisualizationAsmReferenceArray()};

  // Works in two passes: the first creates the references and fills byName, the second hangs the
  // instances on them. It adds to what the object already holds, so it is meant for a fresh one.
  void Rebuild(const VORNDefaultVisualizationAsmExporter& restored,
               const VORNDefaultReferenceNameAssemblyExporter& names) {
    std::unordered_map<VORNString, VORNKvoInputPSReference> byName;
    if (const VORNDefaultVisualizationAsmReferenceArray* array =
            restored.GetDefaultAsmReferences().GetImpl()) {
      for (int i = 0; i < array->GetCount(); ++i) {
        const VORNDefaultVisualizationAsmReference* reference = array->GetDefaultAsmReference(i);
        // A skipped entry still uses up its index: with entry 1 null, the identifiers are
        // PSReference-0 and PSReference-2. They stay unique, which is what matters.
        if (!reference) continue;
        const VORNString pid = VORNString::FromUtf8("PSReference-" + std::to_string(i));
        VORNKvoInputPSReference rebuilt =
            product.AddSubAssemblyReference(reference->GetReferenceName());
        // The same pid goes to the product reference here and to the visualization reference
        // below. It is the link between the two, so both must change together.
        rebuilt.SetPID(pid);
        // emplace keeps an existing entry. If entries 0 and 1 are both named "Bolt", both become
        // references, but the instances of "Bolt" all go to PSReference-0.
        byName.emplace(reference->GetReferenceName(), rebuilt);
        references->Add(VORNVisualizationAsmReferenceHandle(
            new VORNDefaultVisualizationAsmReference(pid, reference->GetDefaultVisualization())));
      }
    }
    for (const auto& group : names.GetAsmReferenceInstances()) {
      // group.first is the reference name and group.second its instances. A name that is not found
      // gets its reference once, before the loop over the instances, so they share it.
      auto found = byName.find(group.first);
      if (found == byName.end()) {
        found = byName.emplace(group.first, product.AddSubAssemblyReference(group.first)).first;
      }
      for (const auto& entry : group.second) {
        double rows[3][3];
        double translation[3];
        for (int r = 0; r < 3; ++r) {
          // Columns 0 to 2 of the matrix are the rotation and column 3 is the translation. A pure
          // shift by (5, 0, 0) gives identity rows and the translation {5, 0, 0}.
          for (int c = 0; c < 3; ++c) rows[r][c] = entry.second.GetElement(r, c);
          translation[r] = entry.second.GetElement(r, 3);
        }
        product.AddRootInstance(entry.first, found->second)
            .SetInstancePositionMatrix(rows, translation);
      }
    }
  }
};

// The assembly visualization document: root "Visu" with the main element
// "VisuPSData".
class AssemblyVisualizationKind : public DocumentKind {
 public:
  const char* Name() const override { return "assembly-visualization"; }

  // Both conditions must hold: a "Visu" document with a different main element is not of this
  // kind.
  bool Matches(const NUVXmlDocReader& document) const override {
    return RootName(document) == "Visu" && HasMainElement(document, "VisuPSData");
  }

  // The sample assembly written through the generator that holds the product
  // structure, so that the document carries instances, names and the nested part
  // visualizations.
  bool WriteSample(const std::string& folder, std::vector<std::string>& written,
                   ToolWarnings& warnings, std::string& error) const override {
    // Declared before the generator, which gets its address, so that it is destroyed after it.
    const VORNKvoInputProductStructure product = SampleAssembly::MakeProductStructure();
    VORNKvoVizPSDataImpl* data = new VORNKvoVizPSDataImpl();
    data->SetPSReferences(new VORNKvoVizPSReferenceIterImpl(product.MakeVisualizationReferences()));
    NUVXmlGeneratorVizAsm generator(data, &product);
    generator.SetGenerationMode(3);

    NUVXmlDocWriter writer;
    writer.SetDocumentInfo(NUVXmlDocumentInfo(
        "xmlVisuAsm", "KenvoVersion", NUVXmlVersion::GetCurrentProductVersionAsString(), 1));
    // Document and product information are set before Initialize starts the document; Roundtrip
    // keeps the same order.
    writer.SetProductInfo("Unknown", "/models/pump.asm");
    warnings.Add("starting the sample assembly visualization", writer.Initialize("Visu", true));
    const std::string path =
        (std::filesystem::path(folder) / "assembly-visualization.xml").string();
    // A poor generation result is recorded as a warning and the document is still saved. Only a
    // failed save makes the method return false, and the path is added to written after the save
    // has succeeded.
    warnings.Add("writing the sample assembly visualization", writer.Generate(generator));
    if (writer.Save(path.c_str()).IsFailure()) {
      error = writer.GetLastError();
      return false;
    }
    written.push_back(path);
    return true;
  }

  // This text describes the limits of RebuiltAssembly and of the readers, so it has to change
  // along with them.
  const char* RoundtripNote() const override {
    return "An assembly visualization document does not say which instance sits inside which: "
           "roundtrip writes every instance on one level, in the order and with the placements "
           "read. Only instances of references listed under PSReferences are read back, and a "
           "reference's part visualization keeps what the part visualization reader restores.";
  }

  bool HasReader() const override { return true; }

  // Runs both restorators over the one loaded document. Between them it compares the geometry
  // items found in the XML with those that arrived in the restored references: 5 in the document
  // and 3 restored are passed on as 5 and 3.
  void Check(NUVXmlDocReader& reader, ToolWarnings& findings) const override {
    // Kept outside the block because the total is needed after the restored references are gone.
    int restored = 0;
    {
      // One reader's results at a time: each holds every name of the document.
      VORNDefaultVisualizationAsmExporter references;
      NUVXmlRestoratorVisuXMLAsm referenceReader(&references);
      RestoreChecked(reader, referenceReader, "VisuPSData (references)", findings);
      // Without a restored array the total stays 0, so the geometry in the document is compared
      // with nothing restored.
      if (const VORNDefaultVisualizationAsmReferenceArray* array =
              references.GetDefaultAsmReferences().GetImpl()) {
        for (int i = 0; i < array->GetCount(); ++i) {
          if (const VORNDefaultVisualizationAsmReference* reference =
                  array->GetDefaultAsmReference(i)) {
            restored += GeometryItemsRestored(reference->GetVisualization());
          }
        }
      }
    }
    // Counting is limited to "PSReferences", the part that the restored references come from;
    // counting elsewhere would make the two numbers incomparable.
    AddLeftOutGeometry(
        "VisuPSData/PSReferences",
        GeometryItemsWritten(NUVXmlDocumentWalk::GetChild(
            NUVXmlDocumentWalk::GetChild(reader.GetRootElement(), "VisuPSData"), "PSReferences")),
        restored, findings);
    VORNDefaultReferenceNameAssemblyExporter names;
    NUVXmlRestoratorVisuXMLAssembly nameReader(&names);
    RestoreChecked(reader, nameReader, "VisuPSData (names and instances)", findings);
  }

  bool Roundtrip(const std::string& in, const std::string& out, ToolWarnings& warnings,
                 std::string& error) const override {
    VORNDefaultVisualizationAsmExporter references(DocumentAt(in));
    const long read = NUVXmlRestoratorVisuXMLAsm_DoRestore(&references);
    // These two codes mean that there is nothing to work with. Other results are recorded as
    // warnings and the roundtrip goes on with what was restored.
    if (read == VORN_IO_ERROR || read == VORN_NOT_XML) {
      error = in + ": cannot be loaded";
      return false;
    }
    warnings.Add("reading the references of " + in, read);
    VORNDefaultReferenceNameAssemblyExporter names(DocumentAt(in));
    // This result does not stop the roundtrip either. If no instances come back, the references
    // are written without them.
    warnings.Add("reading the instances of " + in,
                 NUVXmlRestoratorVisuXMLAssembly_DoRestore(&names));

    // Must stay alive until Generate has run, since the generator below points into it.
    RebuiltAssembly rebuilt;
    rebuilt.Rebuild(references, names);
    VORNKvoVizPSDataImpl* data = new VORNKvoVizPSDataImpl();
    data->SetPSReferences(new VORNKvoVizPSReferenceIterImpl(rebuilt.references));
    NUVXmlGeneratorVizAsm generator(data, &rebuilt.product);
    generator.SetGenerationMode(3);

    NUVXmlDocWriter writer;
    writer.SetDocumentInfo(NUVXmlDocumentInfo(
        "xmlVisuAsm", "KenvoVersion", NUVXmlVersion::GetCurrentProductVersionAsString(), 1));
    std::string type, product;
    // A source without this header leaves the product information of the writer unset instead of
    // giving it empty strings.
    if (ProductInfo(in, type, product)) writer.SetProductInfo(type.c_str(), product.c_str());
    writer.Initialize("Visu", true);
    // Checked after both readings and before anything is generated: running out of memory can
    // leave the restored data incomplete, and returning here means that Save is not reached for
    // out.
    if (warnings.OutOfMemory()) {
      error = "out of memory: " + out + " was not written";
      return false;
    }
    warnings.Add("writing " + out, writer.Generate(generator));
    if (writer.Save(out.c_str()).IsFailure()) {
      error = writer.GetLastError();
      return false;
    }
    return true;
  }

  // The counts the document states and the elements it holds.
  void Summarize(const NUVXmlDocReader& document, nlohmann::ordered_json& summary) const override {
    using S = VORNKvoVizStrings;
    using Walk = NUVXmlDocumentWalk;
    const MOLIDOMElement_var main = Walk::GetChild(document.GetRootElement(), "VisuPSData");
    std::string_view text;
    // The stated count is entered only if the attribute exists, so a missing count differs from a
    // count of 0. It can be compared with psReferences below, which counts the elements
    // themselves.
    if (Walk::GetAttribute(main, S::PSReferenceCount, text)) {
      summary["psReferenceCount"] = Walk::GetIntAttribute(main, S::PSReferenceCount);
    }
    int instances = 0, references = 0, named = 0;
    // Each instance with its reference and placement columns, each reference with
    // the scene node count its part visualization states.
    nlohmann::ordered_json instanceList = nlohmann::ordered_json::array();
    NUVXmlChildIterator instanceIter(Walk::GetChild(main, S::PSInstances), S::PSInstance);
    while (instanceIter.Next()) {
      const MOLIDOMElement_var& instance = instanceIter.Current();
      ++instances;
      nlohmann::ordered_json entry;
      entry["name"] = Walk::GetAttributeText(instance, S::PSInstanceName);
      entry["instanceOf"] = Walk::GetAttributeText(instance, S::IsAnInstanceOf);
      nlohmann::ordered_json placement;
      // A column that is missing from the document is left out of the placement, not filled with
      // zeros. With none of the four present, the placement is a JSON null.
      for (const char* column : {S::U, S::V, S::W, S::T}) {
        const MOLIDOMElement_var element = Walk::GetChild(instance, column);
        if (element.IsNull()) continue;
        // The braces make a JSON array of three numbers, for example "T": [5, 0, 0].
        placement[column] = {Walk::GetDoubleAttribute(element, S::X),
                             Walk::GetDoubleAttribute(element, S::Y),
                             Walk::GetDoubleAttribute(element, S::Z)};
      }
      entry["placement"] = placement;
      instanceList.push_back(entry);
    }
    nlohmann::ordered_json referenceList = nlohmann::ordered_json::array();
    NUVXmlChildIterator referenceIter(Walk::GetChild(main, S::PSReferences), S::PSReference);
    while (referenceIter.Next()) {
      const MOLIDOMElement_var& reference = referenceIter.Current();
      ++references;
      const std::string_view name = Walk::GetAttributeText(reference, S::PSReferenceName);
      // A reference without a name counts in psReferences but not in namedPSReferences, and it is
      // still listed, with an empty name.
      if (!name.empty()) ++named;
      nlohmann::ordered_json entry;
      entry["name"] = name;
      // A reference that states no scene node count is listed with 0.
      entry["sceneNodeCount"] = Walk::GetIntAttribute(reference, S::SceneNodeCount, 0);
      referenceList.push_back(entry);
    }
    // ordered_json keeps the order of insertion, so the counts come before the two longer lists.
    summary["psInstances"] = instances;
    summary["psReferences"] = references;
    summary["namedPSReferences"] = named;
    summary["references"] = referenceList;
    summary["instances"] = instanceList;
  }
};

// Objects in one file are initialised from top to bottom, so the kind must stand above the
// registration that takes its address. Both have static storage, which keeps the registered
// pointer valid while the program runs.
const AssemblyVisualizationKind kAssemblyVisualization;
const DocumentKindRegistration kRegistration(&kAssemblyVisualization);

}  // namespace
