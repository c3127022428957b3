// The heap of reading and rewriting a document that holds one huge text (an
// attribute of 100 MB by default), beside a plain pugixml program that loads the
// same file and saves it again, in one process; and the peak as a multiple of the
// file. KVOXML_BENCH_HOSTILE_MB sets the size of the text.

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bench/BenchCompare.h"

#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAsm.h>
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAssembly.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>
#include <kvoxml/platform/assembly/VORNDefaultReferenceNameAssemblyExporter.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmExporter.h>
#include <kvoxml/platform/viz/VORNDocument.h>
#include <kvoxml/platform/viz/VORNFile.h>
#include <kvoxml/platform/viz/VORNRepresentation.h>
#include <kvoxml/policy/VORNKvoNuvPolicyExchangeXmlDoc.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

namespace {

// The path is converted from UTF-8, and each call builds a new document object, so two exporters
// reading one file do not share one.
VORNDocument* DocumentAt(const std::string& path) {
  return new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), L"part");
}

// One workload. The text is put between before and after, so before has to end inside an open
// attribute value and after has to begin with its closing quote. Measure calls library several
// times with the same two paths, so it must leave the input file unchanged and be able to
// overwrite the output.
struct Case {
  const char* name;
  std::string before, after;  // the document around the huge text
  std::function<void(const std::string& in, const std::string& out)> library;
};

// The cases run and print in this order.
std::vector<Case> Cases() {
  return {
      {"part data: mapping text, read+rewrite",
       "<Data><MappingData><MappingToOriginal><Mapping><PersistentID Description=\"NUV "
       "PersistentTag\" UInt=\"1\"/><OriginalID Description=\"x\" String=\"",
       "\"/></Mapping></MappingToOriginal></MappingData></Data>",
       [](const std::string& in, const std::string& out) {
         // The data is declared outside the inner block because it has to outlive the reader. The
         // reader is destroyed before the writer is made, so the peak does not include both of
         // them at once.
         VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
         {
           VORNKvoNuvXmlDocReader reader;
           benchcompare::Require(reader.Initialize(VORNString::FromUtf8(in)).IsSuccess(), "load");
           reader.Restore(data);
         }
         VORNKvoNuvXmlDocWriter writer;
         writer.Generate(data);
         benchcompare::Require(writer.Save(VORNFilePath(VORNString::FromUtf8(out))).IsSuccess(),
                               "save");
       }},
      {"policy: option text, read+rewrite", "<PolicyExchange><Policy><Options><Option GroupType=\"",
       "\"/></Options></Policy></PolicyExchange>",
       [](const std::string& in, const std::string& out) {
         VORNKvoPolicyExchange policy;
         benchcompare::Require(
             VORNKvoNuvPolicyExchangeFromXmlDoc_Fct(VORNString::FromUtf8(in), policy), "read");
         benchcompare::Require(
             VORNKvoNuvPolicyExchangeToXmlDoc_Fct(policy, VORNString::FromUtf8(out)), "write");
       }},
      {"visualization: view name, read+rewrite",
       "<Visu><VisuData><Views ViewCount=\"1\"><View DisplayName=\"",
       "\"/></Views></VisuData></Visu>",
       [](const std::string& in, const std::string& out) {
         // The exporter filled by reading is also the source for writing, so it stays alive
         // through both steps and its contents count towards the peak of the write.
         VORNDefaultVisualizationExporter exporter(DocumentAt(in));
         benchcompare::Require(NUVXmlRestoratorVisuXML_DoRestore(&exporter) == VORN_SUCCESS,
                               "read");
         VORNRepresentation target(DocumentAt(out));
         benchcompare::Require(
             NUVXmlGeneratorVisuXML_DoGenerate(&target, &exporter) == VORN_SUCCESS, "write");
       }},
      {"assembly: reference name, both readers",
       "<Visu><VisuPSData><PSInstances/><PSReferences><PSReference PSReferenceName=\"",
       "\" Index=\"0\"/></PSReferences></VisuPSData></Visu>",
       [](const std::string& in, const std::string&) {
         // Both exporters live until the end of the run, so what the first keeps is still
         // allocated while the second reader works. Nothing is written here, although the plain
         // program still loads and saves.
         VORNDefaultVisualizationAsmExporter references(DocumentAt(in));
         NUVXmlRestoratorVisuXMLAsm_DoRestore(&references);
         VORNDefaultReferenceNameAssemblyExporter names(DocumentAt(in));
         NUVXmlRestoratorVisuXMLAssembly_DoRestore(&names);
       }},
  };
}

}  // namespace

int main() {
  // A missing, non-numeric, zero or negative value gives 100.
  const char* sizeText = std::getenv("KVOXML_BENCH_HOSTILE_MB");
  const long megabytes = sizeText && std::atol(sizeText) > 0 ? std::atol(sizeText) : 100;
  const char* dirText = std::getenv("KVOXML_BENCH_DIR");
  const std::string dir = dirText ? dirText : "/tmp";
  const std::string in = dir + "/kvoxml-hostile-in.xml";
  const std::string out = dir + "/kvoxml-hostile-out.xml";
  // The shift counts in units of 1,048,576 bytes, so 100 gives 104,857,600 characters. The letter
  // needs no escaping and takes one byte in UTF-8. This string exists before any measured run, so
  // PeakScope leaves it out of the added peak.
  const std::string text(static_cast<std::size_t>(megabytes) << 20, 'a');
  // The bound: at most four times the file, whatever it holds.
  constexpr double kTargetTimesFile = 4.0;

  std::printf("%-40s %9s %9s %6s %8s  %s\n", "workload", "kvoxml MB", "plain MB", "ratio", "x file",
              "target");
  bool met = true;
  for (const Case& c : Cases()) {
    {
      // The three pieces are written one after the other, which avoids a joined copy of the huge
      // text. Opening with "wb" replaces the input of the previous case.
      std::FILE* file = std::fopen(in.c_str(), "wb");
      benchcompare::Require(file != nullptr, "input file");
      std::fwrite(c.before.data(), 1, c.before.size(), file);
      std::fwrite(text.data(), 1, text.size(), file);
      std::fwrite(c.after.data(), 1, c.after.size(), file);
      std::fclose(file);
    }
    const double fileBytes = static_cast<double>(c.before.size() + text.size() + c.after.size());
    benchcompare::Row row;
    row.workload = c.name;
    // One repetition is enough because the times are not printed. Each peak is the larger of two
    // counted runs, one before and one after the timed run, so each program runs three times per
    // case.
    benchcompare::Measure(
        row, 1, [&] { c.library(in, out); },
        [&] {
          pugi::xml_document document;
          benchcompare::Require(document.load_file(in.c_str()), "plain load");
          benchcompare::Require(document.save_file(out.c_str()), "plain save");
        });
    // With a file of about 100 MB, a peak of 350 MB gives 3.5 and meets the bound, while 420 MB
    // gives 4.2 and misses it. The ratio to the plain program is printed but decides nothing.
    const double times = static_cast<double>(row.library.peak) / fileBytes;
    const bool rowMet = times <= kTargetTimesFile;
    // A miss is remembered while the loop goes on, so the remaining cases are still measured and
    // printed.
    met = met && rowMet;
    std::printf("%-40s %9.1f %9.1f %6.2f %8.2f  %s (%.1fx the file)\n", c.name,
                row.library.peak / 1048576.0, row.plain.peak / 1048576.0,
                benchcompare::Ratio(static_cast<double>(row.library.peak),
                                    static_cast<double>(row.plain.peak)),
                times, rowMet ? "met" : "MISSED", kTargetTimesFile);
    std::fflush(stdout);
  }
  std::remove(in.c_str());
  std::remove(out.c_str());
  // The status is 1 when a case exceeded its bound; a failed check has already ended the program
  // with 2 inside Require.
  return met ? 0 : 1;
}
