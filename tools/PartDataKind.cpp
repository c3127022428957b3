#include <filesystem>

#include "tools/DocumentKind.h"
#include "tools/MiscSummary.h"
#include "tools/PMISummary.h"
#include "tools/SampleData.h"

#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>
#include <kvoxml/identifiers/NUVXmlRestoratorMapping.h>
#include <kvoxml/misc/NUVXmlRestoratorMisc.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/pmi/NUVXmlRestoratorPMI.h>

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

  void Check(NUVXmlDocReader& reader, ToolWarnings& findings) const override {
    VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
    Restore(reader, data, findings, true);
  }

  bool Roundtrip(const std::string& in, const std::string& out, ToolWarnings& warnings,
                 std::string& error) const override {
    VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
    {
      // The document read is let go before the one written is built.
      VORNKvoNuvXmlDocReader reader;
      if (reader.Initialize(VORNString::FromUtf8(in)).IsFailure()) {
        error = reader.GetDocument()->GetLastError();
        return false;
      }
      ToolWarnings read;
      Restore(*reader.GetDocument(), data, read);
      for (const auto& item : read.items) warnings.Add("reading " + item.operation, item.code);
    }
    VORNKvoNuvXmlDocWriter writer;
    warnings.Add("writing " + out, writer.Generate(data));
    // A document without data leaves the writer empty; still write a readable one.
    NUVXmlDocWriter& document = *writer.GetDocument();
    if (document.GetRootElement().IsNull()) {
      document.SetDocumentInfo(NUVXmlDocumentInfo::BuildXMLMProcInfoFromString("xmlData"));
      document.Initialize("Data", true);
    }
    if (warnings.OutOfMemory()) {
      error = "out of memory: " + out + " was not written";
      return false;
    }
    if (writer.Save(VORNFilePath(VORNString::FromUtf8(out))).IsFailure()) {
      error = writer.GetDocument()->GetLastError();
      return false;
    }
    return true;
  }

 private:
  // The part-data reader's restorators in its order (PMI, misc data, mapping), each
  // run on its own so that its code is kept, named by its main element. The reader
  // itself folds them away: a document leaves out the kinds that had no data.
  // With located, every failure is named by its element and place, as check wants.
  static void Restore(NUVXmlDocReader& reader, VORNKvoPartImportResult& data,
                      ToolWarnings& findings, bool located = false) {
    NUVXmlRestoratorPMI pmi(*data.GetPMIDataImpl(), data.GetMappingDataImpl());
    RestoreMainElement(reader, pmi, false, findings, located);
    NUVXmlRestoratorMisc misc(*data.GetMiscDataImpl());
    RestoreMainElement(reader, misc, false, findings, located);
    NUVXmlRestoratorMapping mapping(*data.GetMappingDataImpl());
    ToolWarnings mappingFindings;
    RestoreMainElement(reader, mapping, false, mappingFindings, located);
    if (located || mappingFindings.items.empty() ||
        !LocateMappingFailures(reader, mapping, findings)) {
      findings.items.insert(findings.items.end(), mappingFindings.items.begin(),
                            mappingFindings.items.end());
    }
  }

  // Names each pair the mapping restorator cannot read in full, as it judges them:
  // both identifiers of a "Mapping" must read. False when none is found.
  static bool LocateMappingFailures(NUVXmlDocReader& reader, const NUVXmlRestoratorA& restorator,
                                    ToolWarnings& findings) {
    NUVXmlChildIterator mains(reader.GetRootElement(), "MappingData");
    MOLIDOMElement_var list;
    if (!mains.Next() || !restorator.GetNode(mains.Current(), "MappingToOriginal", list)) {
      return false;
    }
    bool found = false;
    NUVXmlChildIterator pairs(list, "Mapping");
    for (int position = 1; pairs.Next(); ++position) {
      VORNPersistentID id, original;
      if (NUVXmlRestoratorMapping::GetModelerPersistentIDNode(restorator, pairs.Current(), id) &&
          NUVXmlRestoratorMapping::GetOriginalPersistentIDNode(restorator, pairs.Current(),
                                                               original)) {
        continue;
      }
      findings.Add("MappingData/MappingToOriginal/Mapping[" + std::to_string(position) + "]",
                   VORN_NO_DATA);
      found = true;
    }
    return found;
  }
};

const PartDataKind kPartData;
const DocumentKindRegistration kRegistration(&kPartData);

}  // namespace
