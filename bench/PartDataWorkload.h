#pragma once

#include <string>
#include <vector>

#include <kvoxml/platform/kvo/VORNKvoPartImportResult.h>

// A part-data document of many annotations (notes, roughnesses and datums in
// turn, each placed with a leader and one linked face), materials with three
// physical properties and one linked body, and identifier mapping pairs.
namespace partdataworkload {

struct Size {
  int annotations;
  int materials;
  int pairs;
};

// The numbers every float and double of the workload is made from: value i of
// stream s. They have full mantissas, so that reading them back bit-exact means
// something.
float FloatAt(int s, int i);
double DoubleAt(int s, int i);

VORNKvoPartImportResult MakeImportResult(const Size& size);

// The library's writer and reader.
long LibraryWrite(VORNKvoPartImportResult& data, const std::string& path);
long LibraryRead(const std::string& path, VORNKvoPartImportResult& data);

// The same bytes written, and the same document read into the same records, with
// the XML library alone.
bool PlainWrite(const Size& size, const std::string& path);

// What the plain reader converts the document into.
struct PlainAnnotation {
  std::wstring name, id, label;  // label: the note's text, the datum's label, the first field
  float angle, zDepth, origin[2], leader[3][2];
  unsigned int owner;
  std::wstring source;
  float height, slant;  // notes only
  double color[3];      // notes only
};
struct PlainMaterial {
  std::wstring name;
  double density, youngsModulus, poissonsRatio;
  std::wstring units[3];  // the unit texts of the three properties
  unsigned int owner;
  std::wstring source;
};
struct PlainPair {
  unsigned int tag;
  std::wstring original;
};
struct PlainData {
  std::vector<PlainAnnotation> annotations[3];  // notes, roughnesses, datums
  std::vector<PlainMaterial> materials;
  std::vector<PlainPair> pairs;
};
bool PlainRead(const std::string& path, PlainData& data);

// What the library's reader restored, in the same form, taken through the
// records' getters.
PlainData Extract(const VORNKvoPartImportResult& data);

// Checks that data holds exactly what MakeImportResult(size) made: every text,
// count and identifier, and every float and double bit for bit. Returns an empty
// text when it does, else what differs first.
std::string Check(const PlainData& data, const Size& size);

}  // namespace partdataworkload
