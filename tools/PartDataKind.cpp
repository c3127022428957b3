#include <filesystem>

#include "frame/VORNKvoNuvXmlDocReader.h"
#include "frame/VORNKvoNuvXmlDocWriter.h"
#include "identifiers/NUVXmlRestoratorMapping.h"
#include "tools/DocumentKind.h"
#include "tools/PMISummary.h"
#include "tools/MiscSummary.h"
#include "tools/SampleData.h"

namespace {

// The part-data document: root "Data" with PMI, misc data and the mapping.
class PartDataKind : public DocumentKind {
 public:
  const char* Name() const override { return "part-data"; }

  bool Matches(const NUVXmlDocReader& document) const override {
    return RootName(document) == "Data";
  }

  void Summarize(const NUVXmlDocReader& document, nlohmann::ordered_json& summary) const override {
    SummarizePMI(document, summary);
    SummarizeMiscData(document, summary);
  }

  bool WriteSample(const std::string& folder, std::vector<std::string>& written,
                   ToolWarnings& warnings, std::string& error) const override {
    VORNKvoPartImportResult data = SampleData::MakePartImportResult();
    VORNKvoNuvXmlDocWriter writer;
    warnings.Add("writing the sample part data", writer.Generate(data));
    const std::string path = (std::filesystem::path(folder) / "part.xmlData").string();
    if (writer.Save(VORNFilePath(VORNString::FromUtf8(path))).IsFailure()) {
      error = writer.GetDocument()->GetLastError();
      return false;
    }
    written.push_back(path);
    return true;
  }

  bool HasReader() const override { return true; }

  // Runs each restorator on its own, so that every failure is named by its element.
  bool Check(const std::string& in, ToolWarnings& findings, std::string& error) const override {
    NUVXmlDocReader reader;
    if (reader.Initialize(in).IsFailure()) {
      error = reader.GetLastError();
      return false;
    }
    VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
    NUVXmlRestoratorMapping mapping(*data.GetMappingDataImpl());
    if (HasMainElement(reader, "MappingData")) findings.Add("MappingData", reader.Restore(mapping));
    return true;
  }

  bool Roundtrip(const std::string& in, const std::string& out, ToolWarnings& warnings,
                 std::string& error) const override {
    VORNKvoNuvXmlDocReader reader;
    if (reader.Initialize(VORNString::FromUtf8(in)).IsFailure()) {
      error = reader.GetDocument()->GetLastError();
      return false;
    }
    VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
    warnings.Add("reading " + in, reader.Restore(data));
    VORNKvoNuvXmlDocWriter writer;
    warnings.Add("writing " + out, writer.Generate(data));
    // A document without data leaves the writer empty; still write a readable one.
    NUVXmlDocWriter& document = *writer.GetDocument();
    if (document.GetRootElement().IsNull()) {
      document.SetDocumentInfo(NUVXmlDocumentInfo::BuildXMLMProcInfoFromString("xmlData"));
      document.Initialize("Data", true);
    }
    if (writer.Save(VORNFilePath(VORNString::FromUtf8(out))).IsFailure()) {
      error = writer.GetDocument()->GetLastError();
      return false;
    }
    return true;
  }
};

const PartDataKind kPartData;
const DocumentKindRegistration kRegistration(&kPartData);

}  // namespace
