/*
 * Translates between node type numbers and their texts, both ways, from the single table
 * kTypeNames. Two lookup structures are built from it on first use and kept for the life of the
 * program: a hash map from text to number and an array from number to text. Unknown input does not
 * fail; it becomes 0 or "Unknown".
 */
#include <array>
#include <string>
#include <unordered_map>

#include <kvoxml/platform/viz/VORNKvoVizNodeTypesUtil.h>

namespace {

struct TypeName {
  int type;
  const char* text;
};

// The node type names, written into documents: they must not change.
constexpr TypeName kTypeNames[] = {
    {1, "Root"},
    {2, "ModelView"},
    {3, "Geometry"},
    {4, "Meshes"},
    {5, "Mesh"},
    {6, "Wireframes"},
    {7, "Wireframe"},
    {8, "Points"},
    {9, "PointSet"},
    {10, "PMI"},
    {12, "Notes"},
    {13, "Note"},
    {14, "NoteFlag"},
    {15, "NoteBalloon"},
    {16, "Datums"},
    {17, "DatumFeature"},
    {18, "DatumTarget"},
    {19, "DatumReferenceFrame"},
    {20, "Dimensions"},
    {21, "DimensionLinear"},
    {22, "DimensionAngular"},
    {23, "DimensionRadius"},
    {24, "DimensionDiameter"},
    {25, "DimensionChamfer"},
    {26, "DimensionOrdinate"},
    {27, "DimensionArcLength"},
    {28, "DimensionCurveLength"},
    {29, "DimensionThickness"},
    {30, "DimensionBasic"},
    {31, "DimensionReference"},
    {32, "DimensionCoordinate"},
    {33, "GeomTols"},
    {34, "GeomTolStraightness"},
    {35, "GeomTolFlatness"},
    {36, "GeomTolCircularity"},
    {37, "GeomTolCylindricity"},
    {38, "GeomTolLineProfile"},
    {39, "GeomTolSurfaceProfile"},
    {40, "GeomTolAngularity"},
    {41, "GeomTolPerpendicularity"},
    {42, "GeomTolParallelism"},
    {43, "GeomTolPosition"},
    {44, "GeomTolConcentricity"},
    {45, "GeomTolCoaxiality"},
    {46, "GeomTolSymmetry"},
    {47, "GeomTolCircularRunout"},
    {48, "GeomTolTotalRunout"},
    {49, "GeomTolAxialRunout"},
    {50, "GeomTolRadialRunout"},
    {51, "GeomTolFaceRunout"},
    {52, "GeomTolCombined"},
    {53, "GeomTolComposite"},
    {54, "GeomTolFeatureControlFrame"},
    {55, "GeomTolOther"},
    {56, "Roughnesses"},
    {57, "Roughness"},
    {58, "DesignViews"},
    {59, "SectionViews"},
    {60, "ModelViews"},
};

constexpr const char* kUnknown = "Unknown";

// Built once by the lambda; C++ guarantees that initialising a local static is thread-safe, and
// afterwards the map is only read.
const std::unordered_map<std::string, int>& TypesByText() {
  static const std::unordered_map<std::string, int> types = [] {
    std::unordered_map<std::string, int> map;
    for (const TypeName& entry : kTypeNames) map.emplace(entry.text, entry.type);
    return map;
  }();
  return types;
}

// Texts indexed by type, for the writer's look-up of every scene node.
constexpr int kMaxType = 60;
// The table is filled with "Unknown" first, so a number without an entry still has a text: 11 is
// skipped in kTypeNames and yields "Unknown". kMaxType must be at least the largest type listed,
// or the loop would write past the array; raise it when adding a type above 60.
const char* const* TextsByType() {
  static const auto texts = [] {
    std::array<const char*, kMaxType + 1> table{};
    table.fill(kUnknown);
    for (const TypeName& entry : kTypeNames)
      table[static_cast<std::size_t>(entry.type)] = entry.text;
    return table;
  }();
  return texts.data();
}

}  // namespace

// The range test guards the array index: 5 gives "Mesh", while -1 and 61 give "Unknown".
const char* VORNKvoVizNodeTypesUtil::AsString(int type) {
  return type >= 0 && type <= kMaxType ? TextsByType()[type] : kUnknown;
}

// The match is exact and case-sensitive, so "Mesh" gives 5 but "mesh" gives 0. The null test must
// come first, since find builds a std::string from text.
int VORNKvoVizNodeTypesUtil::FromString(const char* text) {
  if (!text) return 0;
  const auto& types = TypesByText();
  const auto it = types.find(text);
  return it == types.end() ? 0 : it->second;
}

int VORNKvoVizNodeTypesUtil::FromNodeName(const VORNString& name) {
  return FromString(name.ToUtf8().c_str());
}

// The round trip through the number filters the text: "Mesh" becomes 5 and then "Mesh" again,
// while an unlisted text or null becomes 0 and then "Unknown".
VORNString VORNKvoVizNodeTypesUtil::VORNKvoVizNodeNameToVORNVizRepNodeName(const char* text) {
  return VORNString::FromUtf8(AsString(FromString(text)));
}
