#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "tests/visualization/VizRestorTestSupport.h"

#include <kvoxml/platform/xml/NUVXmlDiagnostics.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXMLDisplay.h>

// Faces whose lists are long enough to be read on threads of their own, from both
// ends at once for the indices, with faults anywhere in them. Each must read and
// report exactly as the ordered read of the same lists does. That read is what a
// list gets whose count attribute cannot be trusted, so the same document with the
// count attributes renamed (to names of the same length, which no reader knows)
// is the reference: same items, same lines and columns, same messages expected.
namespace {

using namespace vizrestor;

constexpr int kPoints = 20000;
constexpr int kIndices = 3 * kPoints;

enum class List { kVertices, kNormals, kIndices };

// One change to the item at position at of a list, or to the list itself.
struct Fault {
  const char* name;
  List list;
  int at;
  // Replaces the item's text (without its "<" and "/>"); empty: no change.
  std::string item;
  // Text inserted before the item.
  std::string before;
  // The count attribute's value; empty: the number of items.
  std::string count;
  // The list whose count claims more items than it holds, which fails where the
  // reference does not; null for every other fault.
  const char* claims = nullptr;
};

std::string Item(List list, int i) {
  const std::string n = std::to_string(i);
  switch (list) {
    case List::kVertices:
      return "Vertex Index=\"" + n + "\" X=\"" + n + ".5\" Y=\"-" + n + "\" Z=\"0.25\"";
    case List::kNormals:
      return "Normal Index=\"" + n + "\" NX=\"0\" NY=\"" + n + "e-5\" NZ=\"1\"";
    case List::kIndices:
      return "Index Index=\"" + n + "\" PolygonIndex=\"" + std::to_string((i * 7) % kPoints) + "\"";
  }
  return {};
}

std::string ListText(List list, const Fault& fault, bool counted) {
  const int size = list == List::kIndices ? kIndices : kPoints;
  const char* element = list == List::kVertices  ? "Vertices"
                        : list == List::kNormals ? "Normals"
                                                 : "Indices";
  std::string count = list == List::kVertices  ? "VertexCount"
                      : list == List::kNormals ? "NormalsCount"
                                               : "IndexCount";
  // The reference read does not know the count: same length, other name.
  if (!counted) count[0] = 'Q';
  const bool faulty = fault.list == list;
  const std::string value = faulty && !fault.count.empty() ? fault.count : std::to_string(size);
  std::string text = "<" + std::string(element) + " " + count + "=\"" + value + "\">\n";
  for (int i = 0; i < size; ++i) {
    if (faulty && i == fault.at) {
      text += fault.before;
      if (!fault.item.empty()) {
        text += "<" + fault.item + "/>\n";
        continue;
      }
    }
    text += "<" + Item(list, i) + "/>\n";
  }
  return text + "</" + element + ">\n";
}

std::string FaceDocument(const Fault& fault, bool counted) {
  const std::string face =
      "<Face ID=\"long\">" + ListText(List::kVertices, fault, counted) +
      ListText(List::kNormals, fault, counted) + "<Polygons><Polygon Type=\"Triangle\">" +
      ListText(List::kIndices, fault, counted) + "</Polygon></Polygons></Face>\n";
  return MeshDocument("<Mesh><Faces>" + face + "<Face ID=\"short\"/></Faces></Mesh>");
}

struct Read {
  long result = 0;
  std::vector<std::string> diagnostics;
  std::vector<std::string> faces;
  std::vector<float> points, normals;
  std::vector<int> indices;
};

// Where the lists are read from: the document's nodes, or their text kept out of
// them, read by a restorator without diagnostics or with them.
enum class Lists { kInDocument, kKeptOut, kKeptOutWithDiagnostics };

Read ReadFile(const std::string& path, unsigned threads = 2, Lists lists = Lists::kInDocument,
              bool* keptOut = nullptr) {
  Read read;
  VORNDefaultVisualizationExporter exporter;
  NUVXmlDocReader reader;
  if (lists != Lists::kInDocument) {
    // Every list, however short, is kept out.
    reader.SetLongLists(NUVXmlRestoratorVisuXML::kLongLists,
                        NUVXmlRestoratorVisuXML::kLongListKinds, 1);
  }
  const VORNResult loaded = reader.Initialize(path);
  if (loaded.IsFailure()) {
    read.result = loaded.GetCode();
    return read;
  }
  NUVXmlDiagnostics diagnostics;
  NUVXmlRestoratorVisuXML restorator(&exporter);
  restorator.SetReadThreads(threads);
  const bool told = lists != Lists::kKeptOut;
  if (told) restorator.SetDiagnostics(&diagnostics);
  read.result = reader.Restore(restorator).GetCode();
  if (keptOut) *keptOut = reader.GetLongLists() != nullptr;
  for (const auto& e : diagnostics.GetEntries()) {
    read.diagnostics.push_back(std::to_string(e.line) + ":" + std::to_string(e.column) + " " +
                               e.path + " " + e.reason);
  }
  const auto leaf = Leaf(exporter);
  const auto body = leaf ? leaf->GetVisualizationMeshBody() : VORNVisualizationMeshBodyHandle();
  if (!body) return read;
  for (const auto& face : body->GetFaces()) {
    VORNString id;
    face->GetPID(id);
    read.faces.push_back(id.ToUtf8());
    if (const auto& p = face->GetPoints(); p && p->GetData()) {
      read.points.insert(read.points.end(), p->GetData(), p->GetData() + 3 * p->GetPointCount());
    }
    if (const auto& n = face->GetNormals(); n && n->GetData()) {
      read.normals.insert(read.normals.end(), n->GetData(), n->GetData() + 3 * n->GetNormalCount());
    }
    if (const auto& t = face->GetTessellation()) {
      for (int polygon = 0; polygon < t->GetPolygonCount(); ++polygon) {
        const int* values = nullptr;
        const int n = t->GetIndices(polygon, values);
        if (values) read.indices.insert(read.indices.end(), values, values + n);
      }
    }
  }
  return read;
}

// Bit for bit: the floats' equality would let -0 and 0 pass for each other.
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

// All but the diagnostics.
void ExpectSameData(const Read& read, const Read& reference, const std::string& name) {
  EXPECT_EQ(read.result, reference.result) << name;
  EXPECT_EQ(read.faces, reference.faces) << name;
  EXPECT_TRUE(SameBits(read.points, reference.points)) << name;
  EXPECT_TRUE(SameBits(read.normals, reference.normals)) << name;
  EXPECT_EQ(read.indices, reference.indices) << name;
}

void ExpectSameRead(const Read& read, const Read& reference, const char* name) {
  EXPECT_EQ(read.result, reference.result) << name;
  EXPECT_EQ(read.diagnostics, reference.diagnostics) << name;
  EXPECT_EQ(read.faces, reference.faces) << name;
  EXPECT_TRUE(SameBits(read.points, reference.points)) << name;
  EXPECT_TRUE(SameBits(read.normals, reference.normals)) << name;
  EXPECT_EQ(read.indices, reference.indices) << name;
}

TEST(VizLongListsTest, FaultsAnywhereReadAndReportAsTheOrderedRead) {
  const int last = kIndices - 1;
  const int middle = kIndices / 2;
  const Fault faults[] = {
      {"no fault", List::kVertices, -1, "", "", ""},
      {"vertex without Z", List::kVertices, 9000, "Vertex Index=\"9000\" X=\"1\" Y=\"2\"", "", ""},
      {"normal with an unreadable component", List::kNormals, kPoints - 1,
       "Normal Index=\"19999\" NX=\"0\" NY=\"1,5\" NZ=\"1\"", "", ""},
      {"normal outside the count", List::kNormals, 0,
       "Normal Index=\"20000\" NX=\"0\" NY=\"0\" NZ=\"1\"", "", ""},
      {"vertex passed over (no Index)", List::kVertices, 5, "Vertex X=\"9\" Y=\"9\" Z=\"9\"", "",
       ""},
      {"two normals at one place", List::kNormals, 7,
       "Normal Index=\"6\" NX=\"6\" NY=\"6\" NZ=\"6\"", "", ""},
      {"components in another order", List::kVertices, 3,
       "Vertex Z=\"3\" Y=\"2\" X=\"1\" Index=\"3\"", "", ""},
      {"instruction named like the items", List::kNormals, 100, "", "<?Normal Index=\"1\"?>\n", ""},
      {"count above the items", List::kNormals, -1, "", "", "20001", "Normals"},
      {"count below the items", List::kVertices, -1, "", "", "19999"},
      {"index without a value, first", List::kIndices, 0, "Index Index=\"0\"", "", ""},
      {"index without a value, last", List::kIndices, last, "Index Index=\"59999\"", "", ""},
      {"index value beyond the vertices", List::kIndices, middle,
       "Index Index=\"30000\" PolygonIndex=\"20000\"", "", ""},
      {"negative index value", List::kIndices, middle + 1,
       "Index Index=\"30001\" PolygonIndex=\"-1\"", "", ""},
      {"index position outside the count", List::kIndices, middle - 1,
       "Index Index=\"60000\" PolygonIndex=\"1\"", "", ""},
      {"two indices at one place, across the middle", List::kIndices, middle + 4096,
       "Index Index=\"4\" PolygonIndex=\"3\"", "", ""},
      {"index passed over (no Index)", List::kIndices, middle, "Index PolygonIndex=\"1\"", "", ""},
      {"index value that is the unset mark", List::kIndices, 17,
       "Index Index=\"17\" PolygonIndex=\"2147483647\"", "", ""},
      {"instruction named like the indices", List::kIndices, middle, "",
       "<?Index Index=\"0\" PolygonIndex=\"0\"?>\n", ""},
      {"index count above the items", List::kIndices, -1, "", "", "60001", "Indices"},
      {"index count below the items", List::kIndices, -1, "", "", "59999"},
      {"index count far above the text", List::kIndices, -1, "", "", "2147483647", "Indices"},
  };
  kvoxml_test::TempDir dir;
  bool someFailed = false, someKept = false;
  for (const Fault& fault : faults) {
    const std::string counted = dir / "counted.xml";
    const std::string reference = dir / "reference.xml";
    kvoxml_test::WriteFile(counted, FaceDocument(fault, true));
    kvoxml_test::WriteFile(reference, FaceDocument(fault, false));
    const Read read = ReadFile(counted);
    const Read expected = ReadFile(reference);
    ASSERT_FALSE(expected.faces.empty()) << fault.name;
    // The lists kept out of the document read and report as they do in it, the
    // sound ones from their text alone.
    const bool sound = fault.at < 0 && fault.count.empty();
    for (const Lists lists : {Lists::kKeptOut, Lists::kKeptOutWithDiagnostics}) {
      bool keptOut = false;
      const Read keptOutRead = ReadFile(counted, 2, lists, &keptOut);
      if (lists == Lists::kKeptOut) {
        ExpectSameData(keptOutRead, read, std::string(fault.name) + ", lists kept out");
      } else {
        ExpectSameRead(keptOutRead, read, fault.name);
      }
      if (sound) {
        EXPECT_TRUE(keptOut) << fault.name;
      }
    }
    if (fault.claims) {
      const std::string list = "/" + std::string(fault.claims) + "[1] ";
      EXPECT_EQ(read.faces, std::vector<std::string>{"short"}) << fault.name;
      ASSERT_EQ(read.diagnostics.size(), 2u) << fault.name;
      EXPECT_NE(read.diagnostics[0].find(list + "count claims more items than the list holds"),
                std::string::npos)
          << read.diagnostics[0];
      EXPECT_NE(read.diagnostics[1].find("/Face[1] face left out"), std::string::npos)
          << read.diagnostics[1];
      continue;
    }
    const bool kept = expected.faces.front() == "long";
    someKept |= kept;
    someFailed |= !kept;
    // A face left out says why; a count that claims more than its list holds
    // fails the list even though each item reads.
    if (!kept) {
      EXPECT_FALSE(read.diagnostics.empty()) << fault.name;
    }
    ExpectSameRead(read, expected, fault.name);
  }
  EXPECT_TRUE(someKept);
  EXPECT_TRUE(someFailed);
}

// Texts where a list's tags are not where a plain look for them finds them, or
// that are not documents at all: with the lists kept out they read as the whole
// document does (read item by item, or refused alike).
TEST(VizLongListsTest, TextsThatCannotBeCutAtTheirListsReadAsTheWhole) {
  const std::string sound = FaceDocument(Fault{"no fault", List::kVertices, -1, "", "", ""}, true);
  const auto inserted = [&sound](const std::string& before, const std::string& text) {
    std::string document = sound;
    document.insert(document.find(before), text);
    return document;
  };
  const std::string middleOfNormals = "<" + Item(List::kNormals, kPoints / 2) + "/>";
  const std::string middleOfIndices = "<" + Item(List::kIndices, kIndices / 2) + "/>";
  std::string crlf;
  for (const char c : sound) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + sound;
  const struct {
    const char* name;
    std::string text;
    bool keptOut;
  } cases[] = {
      {"a start tag in a comment", inserted("<Vertices", "<!-- <Vertices VertexCount=\"2\"> -->"),
       true},
      {"a start tag in a text",
       inserted("<Normals", "<Note><![CDATA[<Normals NormalsCount=\"1\">]]></Note>"), true},
      {"a '>' in an attribute of the start tag", inserted("VertexCount=", "Note=\"a>b\" "), false},
      // The text after the list would end the start tag's attribute where the
      // list's items are left out: the count it would give is not the list's.
      {"a '>' in an attribute, the text after it like the tag's end",
       inserted("<Normals", "\" VertexCount=\"3\"/>")
           .replace(sound.find("VertexCount="), 0, "Note=\"a>b\" "),
       true},
      {"the end tag in a comment inside the list", inserted(middleOfNormals, "<!-- </Normals> -->"),
       false},
      {"a list inside a list",
       inserted(middleOfIndices, "<Normals NormalsCount=\"1\"><Normal Index=\"0\"/></Normals>"),
       true},
      {"a list under a parent of another kind",
       inserted("<Polygons>",
                "<Other><Indices IndexCount=\"1\"><Index Index=\"0\" "
                "PolygonIndex=\"0\"/></Indices></Other>"),
       true},
      {"an item with text and an element of its own",
       inserted(middleOfNormals, "<Normal Index=\"0\" NX=\"0\" NY=\"0\" NZ=\"1\">x<y/></Normal>"),
       false},
      {"lines ended by CR LF", crlf, true},
      {"a text declared in Latin-1", latin1, false},
      {"a document type declaration inside a list", inserted(middleOfIndices, "<!DOCTYPE x>"),
       false},
      {"cut short inside a list", sound.substr(0, sound.find(middleOfIndices)), false},
      {"an end tag of another name inside a list", inserted(middleOfIndices, "</Polygon>"), false},
  };
  kvoxml_test::TempDir dir;
  const std::string path = dir / "face.xml";
  for (const auto& c : cases) {
    kvoxml_test::WriteFile(path, c.text);
    const Read whole = ReadFile(path);
    bool keptOut = false;
    ExpectSameData(ReadFile(path, 2, Lists::kKeptOut, &keptOut), whole, c.name);
    EXPECT_EQ(keptOut, c.keptOut) << c.name;
  }
}

// What a reader reports of elements around lists kept out names their lines and
// columns in the file, as in the whole document: the text before them is the file's
// less the lists' items.
TEST(VizLongListsTest, ReportsAroundListsKeptOutNameTheirPlaceInTheFile) {
  std::string text = FaceDocument(Fault{"no fault", List::kVertices, -1, "", "", ""}, true);
  text.insert(text.rfind("</SceneNode></SceneGraph>"), "\n<SceneNode Type=\"Bogus\"/>");
  text.insert(text.find('>', text.find("Type=\"Root\"")) + 1, "<SceneNode Type=\"Early\"/>");
  kvoxml_test::TempDir dir;
  const std::string path = dir / "face.xml";
  kvoxml_test::WriteFile(path, text);
  bool keptOut = false;
  const Read read = ReadFile(path, 2, Lists::kKeptOutWithDiagnostics, &keptOut);
  EXPECT_TRUE(keptOut);
  const Read whole = ReadFile(path);
  ASSERT_FALSE(whole.diagnostics.empty());
  ASSERT_EQ(whole.diagnostics.size(), 2u);
  EXPECT_NE(whole.diagnostics.back().find("SceneNode[3]"), std::string::npos)
      << whole.diagnostics.back();
  ExpectSameRead(read, whole, "reports around the lists");
}

// The visualization reader's lists are kept out of part visualizations only: the
// same lists in a document of another main element stay in its nodes.
TEST(VizLongListsTest, OnlyAPartVisualizationKeepsItsListsOut) {
  const std::string part = FaceDocument(Fault{"no fault", List::kVertices, -1, "", "", ""}, true);
  std::string other = part;
  for (std::size_t at; (at = other.find("VisuData")) != std::string::npos;) {
    other.replace(at, 8, "VisuPSData");
  }
  kvoxml_test::TempDir dir;
  for (const auto& [text, keptOut] : {std::make_pair(part, true), std::make_pair(other, false)}) {
    const std::string path = dir / "document.xml";
    kvoxml_test::WriteFile(path, text);
    NUVXmlDocReader reader;
    NUVXmlRestoratorVisuXML::KeepLongListsOut(reader);
    ASSERT_TRUE(reader.Initialize(path).IsSuccess());
    EXPECT_EQ(reader.GetLongLists() != nullptr, keptOut);
  }
}

// A reader that counts what it could not read counts it once when a list kept out
// sends it to the whole document after it counted: a face with a polygon it cannot
// read comes before one whose two normals at one place leave a slot the parts do
// not fill.
TEST(VizLongListsTest, AReaderSentToTheWholeDocumentCountsWhatItLeftOnce) {
  std::string text = FaceDocument(Fault{"two normals at one place", List::kNormals, 7,
                                        "Normal Index=\"6\" NX=\"6\" NY=\"6\" NZ=\"6\"", "", ""},
                                  true);
  text.insert(text.find("<Face ID=\"long\">"),
              "<Face ID=\"first\"><Vertices VertexCount=\"1\"><Vertex Index=\"0\" X=\"0\" "
              "Y=\"0\" Z=\"0\"/></Vertices><Normals NormalsCount=\"1\"><Normal Index=\"0\" "
              "NX=\"0\" NY=\"0\" NZ=\"1\"/></Normals><Polygons><Polygon Type=\"Triangle\">"
              "<Indices IndexCount=\"3\"><Index Index=\"0\" PolygonIndex=\"0\"/><Index "
              "Index=\"1\" PolygonIndex=\"0\"/><Index Index=\"2\" PolygonIndex=\"0\"/>"
              "</Indices></Polygon><Polygon Type=\"EdgeLoop\"/></Polygons></Face>");
  kvoxml_test::TempDir dir;
  const std::string path = dir / "face.xml";
  kvoxml_test::WriteFile(path, text);
  for (const bool keptOut : {false, true}) {
    VORNDefaultVisualizationExporter exporter;
    NUVXmlDocReader reader;
    if (keptOut) {
      reader.SetLongLists(NUVXmlRestoratorVisuXML::kLongLists,
                          NUVXmlRestoratorVisuXML::kLongListKinds, 1);
    }
    ASSERT_TRUE(reader.Initialize(path).IsSuccess());
    EXPECT_EQ(reader.GetLongLists() != nullptr, keptOut);
    NUVXmlRestoratorVisuXMLDisplay restorator(&exporter);
    EXPECT_TRUE(reader.Restore(restorator).IsSuccess());
    EXPECT_EQ(reader.GetLongLists(), nullptr);
    EXPECT_EQ(restorator.GetUnreadCount(), 1) << keptOut;
  }
}

// A face as written, without a fault, in a file of its own.
class VizLongListsSoundFaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvoxml_test::WriteFile(path_,
                           FaceDocument(Fault{"no fault", List::kVertices, -1, "", "", ""}, true));
  }
  kvoxml_test::TempDir dir_;
  const std::string path_ = dir_ / "face.xml";
};

// The read-ahead of one document's lists and the reads of other documents on
// other threads at the same time.
TEST_F(VizLongListsSoundFaceTest, DocumentsReadOnThreadsAtOnce) {
  const Read reference = ReadFile(path_);
  ASSERT_EQ(reference.indices.size(), static_cast<std::size_t>(kIndices));
  std::vector<Read> reads(4);
  std::vector<std::thread> threads;
  for (Read& read : reads) {
    threads.emplace_back([&read, this] { read = ReadFile(path_); });
  }
  for (std::thread& thread : threads) thread.join();
  for (const Read& read : reads) ExpectSameRead(read, reference, "thread");
}

// Lists kept out of their documents, each read in parts on the reader's threads,
// with other documents read at the same time.
TEST_F(VizLongListsSoundFaceTest, ListsKeptOutReadOnThreadsAtOnce) {
  const Read reference = ReadFile(path_);
  std::vector<Read> reads(4);
  std::vector<char> keptOut(reads.size(), 0);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < reads.size(); ++i) {
    threads.emplace_back([&, i] {
      bool kept = false;
      reads[i] = ReadFile(path_, 4, Lists::kKeptOut, &kept);
      keptOut[i] = kept;
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < reads.size(); ++i) {
    ExpectSameData(reads[i], reference, "kept out, thread " + std::to_string(i));
    EXPECT_TRUE(keptOut[i]);
  }
}

// A reader told to keep to the calling thread starts none and reads what the
// read-ahead reads.
TEST_F(VizLongListsSoundFaceTest, AReaderToldToKeepToOneThreadStartsNone) {
  const Read reference = ReadFile(path_);
  const std::size_t before = kvoxml_test::ThreadWatch::Count();
  kvoxml_test::ThreadWatch watch;
  const Read alone = ReadFile(path_, 1);
  const std::size_t most = watch.Stop();
  EXPECT_EQ(most, before + 1);  // the watcher
  ExpectSameRead(alone, reference, "one thread");
  // And so does one whose document reader keeps the lists out and parses them on
  // one thread.
  kvoxml_test::ThreadWatch keptOutWatch;
  VORNDefaultVisualizationExporter exporter;
  NUVXmlDocReader reader;
  reader.SetThreads(1);
  reader.SetLongLists(NUVXmlRestoratorVisuXML::kLongLists, NUVXmlRestoratorVisuXML::kLongListKinds,
                      1);
  ASSERT_TRUE(reader.Initialize(path_).IsSuccess());
  ASSERT_NE(reader.GetLongLists(), nullptr);
  NUVXmlRestoratorVisuXML restorator(&exporter);
  restorator.SetReadThreads(1);
  EXPECT_TRUE(reader.Restore(restorator).IsSuccess());
  EXPECT_EQ(keptOutWatch.Stop(), before + 1);
  EXPECT_NE(reader.GetLongLists(), nullptr);
}

}  // namespace
