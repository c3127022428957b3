/*
 * Builds a synthetic part-data document from a size and moves it to and from disk in two ways:
 * through the kvoxml records with their document writer and reader, and through pugixml alone.
 * Record i of either way takes its numbers from FloatAt and DoubleAt and its texts from a prefix
 * plus i, so the two must change together. MakeImportResult feeds LibraryWrite, while PlainWrite
 * produces its document directly from the size. PlainRead fills a PlainData from a file, and
 * Extract fills one from records, such as those LibraryRead restored. Check then recomputes the
 * expected values and compares them with that PlainData.
 */
#include "bench/PartDataWorkload.h"

#include <charconv>
#include <cstring>
#include <pugixml.hpp>

#include "bench/PlainSave.h"

#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>
#include <kvoxml/platform/misc/VORNKvoMiscDataImpl.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDataImpl.h>

namespace partdataworkload {

// Value of series s for record i, with s keeping the fields of one record apart: FloatAt(2, 3) is
// 0.1 + 4.11 + 0.2857, about 4.4957. The records, the plain writer and Check all call it, so a
// change to the formula reaches the three at once and the expected bits stay equal.
float FloatAt(int s, int i) {
  return 0.1f + static_cast<float>(i) * 1.37f + static_cast<float>(s) / 7.0f;
}
// Double counterpart of FloatAt. The series shifts the value only slightly: DoubleAt(1, 2) is
// 0.33333 + 1.462 + 0.00014, about 1.79548. The thirds and sevenths have no short decimal form, so
// the texts carry many digits and a reader that loses precision fails the bitwise comparison.
double DoubleAt(int s, int i) { return 1.0 / 3.0 + i * 0.731 + s * 1e-3 / 7.0; }

namespace {

std::wstring Text(const wchar_t* prefix, int i) { return prefix + std::to_wstring(i); }

VORNPersistentID Nuv(unsigned int tag) { return VORNPersistentID(new VORNPersistentIDNuv(tag)); }
// The SourceModel label must equal the Description that WriteID puts on its OriginalID element.
VORNPersistentID Source(const std::wstring& text) {
  return VORNPersistentID(new VORNPersistentIDSource("SourceModel", text.c_str()));
}

// Sets the three properties that WriteAnnotation writes as Name, ID and IsHidden. The annotation
// view goes through here too, but PlainWrite spells out its attributes itself.
void Describe(VORNKvoPMIObjectData& object, const std::wstring& name, const std::wstring& id) {
  object.SetName(name.c_str());
  object.SetID(id.c_str());
  object.SetHiddenFlag(false);
}

// Gives an annotation its position, one leader and one linked element. Series 0 and 1 are the
// origin, 2 the angle, 3 the depth, 4 to 6 the leader's first coordinates and 7 to 9 its second
// ones. WriteAnnotation and Check repeat this assignment, so a series moved here has to move there
// as well.
void Place(VORNKvoPMIAnnotationData& annotation, int i) {
  const float u = FloatAt(0, i), v = FloatAt(1, i);
  const float origin[2] = {u, v};
  annotation.SetPositioning(origin, kPMIOrientationHorizontal, FloatAt(2, i), FloatAt(3, i));
  VORNKvoPMILeaderData& leader = annotation.AddLeader();
  for (int k = 0; k < 3; ++k) {
    const float point[2] = {FloatAt(4 + k, i), FloatAt(7 + k, i)};
    leader.SetPoint(k, point);
  }
  // Owner tags start at 1000 and material owners at 500000, so the two ranges stay apart up to
  // 499000 annotations.
  annotation.AddOwnerPID(Nuv(static_cast<unsigned int>(1000 + i)));
  annotation.AddSourcePID(Source(Text(L"Face.", i)));
}

}  // namespace

// Fills one annotation set with one view, then the materials, then the mapping pairs, starting
// from a result that already has its containers. Names, fonts, units and enum choices reappear as
// literal text in PlainWrite, so an edit on one side needs the same edit on the other.
VORNKvoPartImportResult MakeImportResult(const Size& size) {
  VORNKvoPartImportResult result = VORNKvoPartImportResult::MakeWithEmptyContainers();
  VORNKvoPMIDataImpl& pmi = *result.GetPMIDataImpl();
  pmi.SetAnnotationSetCount(1);
  VORNKvoPMIAnnotationSetData& set = pmi.GetOrCreateAnnotationSet(0);
  set.SetStandard(L"ISO");
  set.SetReferenceName(L"Part.1");
  set.SetViewCount(1);
  VORNKvoPMIAnnotationViewData& view = set.GetOrCreateAnnotationView(0);
  Describe(view, L"Front", L"view-1");
  for (int i = 0; i < size.annotations; ++i) {
    // The remainder picks the kind and i stays the number in names and values. Ten annotations
    // give notes 0, 3, 6 and 9, roughnesses 1, 4 and 7, and datums 2, 5 and 8.
    switch (i % 3) {
      case 0: {
        VORNKvoPMINoteData& note = view.GetNewNote(i);
        Describe(note, Text(L"Note ", i), Text(L"note-", i));
        note.IsFlagNote(false);
        note.IsNOA(false);
        VORNKvoPMITextItemData line;
        line.label = VORNString(Text(L"NOTE TEXT ", i).c_str());
        line.fontName = L"Sans";
        line.fontType = kPMIFontTrueType;
        line.height = FloatAt(10, i);
        line.ratio = 1.0f;
        line.slant = FloatAt(11, i);
        line.red = DoubleAt(0, i);
        line.green = DoubleAt(1, i);
        line.blue = DoubleAt(2, i);
        line.alpha = 1.0;
        note.SetText(0, line);
        Place(note, i);
        break;
      }
      case 1: {
        VORNKvoPMIRoughnessData& roughness = view.GetNewRoughness(i);
        Describe(roughness, Text(L"Roughness ", i), Text(L"roughness-", i));
        roughness.SetSpecs(kPMIObtentionMachiningMandatory, kPMIApplicabilitySpecifiedSurface);
        // This field has to come first: Extract and PlainRead take the label of a roughness from
        // its first field, and Check expects the Ra text there.
        roughness.AppendField(Text(L"Ra ", i).c_str());
        roughness.AppendField(L"milled");
        Place(roughness, i);
        break;
      }
      default: {
        VORNKvoPMIDatumData& datum = view.GetNewDatum(i);
        Describe(datum, Text(L"Datum ", i), Text(L"datum-", i));
        datum.SetLabel(Text(L"D", i).c_str());
        Place(datum, i);
        break;
      }
    }
  }

  VORNKvoMiscDataImpl& misc = *result.GetMiscDataImpl();
  // The exponents spell out the unit: mass 1, length -3 and time 0 for kg/m^3, and below mass 1,
  // length -1 and time -2 for the pascal. PlainWrite holds the same triples in its density and
  // pressure arrays.
  VORNKvoMiscMaterialPropertyDensityUnit density(L"kg/m^3");
  density.SetUnitSystem(VORNUnitSystem::kSI);
  density.SetMassComponent(1, VORNMassUnit::kKilogram);
  density.SetLengthComponent(-3, VORNUnit::kMeter);
  density.SetTimeComponent(0, VORNTimeUnit::kSecond);
  VORNKvoMiscMaterialPropertyPressureUnit pascal(L"Pa");
  pascal.SetUnitSystem(VORNUnitSystem::kSI);
  pascal.SetMassComponent(1, VORNMassUnit::kKilogram);
  pascal.SetLengthComponent(-1, VORNUnit::kMeter);
  pascal.SetTimeComponent(-2, VORNTimeUnit::kSecond);
  // A plain ratio gets no mass, length or time component, which corresponds to the null dimensions
  // PlainWrite passes for PoissonsRatio.
  VORNKvoMiscMaterialPropertyDimensionlessUnit ratio(L"1");
  ratio.SetUnitSystem(VORNUnitSystem::kSI);
  for (int i = 0; i < size.materials; ++i) {
    VORNKvoMiscMaterial& material = misc.AddMaterial();
    material.SetMaterialName(Text(L"Material ", i).c_str());
    // The scale factors are applied with the same operations here, in PlainWrite and in Check.
    // Rearranging one of them could change the last bit of the product and fail the comparison.
    material.SetMaterialDensity(DoubleAt(3, i) * 1000, density);
    material.SetMaterialYoungsModulus(DoubleAt(4, i) * 1e11, pascal);
    material.SetMaterialPoissonsRatio(DoubleAt(5, i) / 1000, ratio);
    material.AddLinkedElement(Nuv(static_cast<unsigned int>(500000 + i)),
                              Source(Text(L"Body.", i)));
  }

  VORNKvoMappingDataImpl& mapping = *result.GetMappingDataImpl();
  for (int i = 0; i < size.pairs; ++i) {
    // The source text becomes the original and the tag the target. Tags run from 0 without gaps,
    // so pair i is recognized by tag i.
    mapping.AddIdMapping(Source(Text(L"Face.", i)), Nuv(static_cast<unsigned int>(i)));
  }
  return result;
}

// Generate must come before Save because it takes the data, while Save gets only the path. A
// failed Generate is returned at once and nothing is saved; otherwise the result is that of Save.
long LibraryWrite(VORNKvoPartImportResult& data, const std::string& path) {
  VORNKvoNuvXmlDocWriter writer;
  VORNResult result = writer.Generate(data);
  if (result.IsFailure()) return result;
  return writer.Save(VORNFilePath(VORNString::FromUtf8(path)));
}

// Initialize names the document and Restore fills data from it. When Initialize fails, its result
// is returned and data is not touched.
long LibraryRead(const std::string& path, VORNKvoPartImportResult& data) {
  VORNKvoNuvXmlDocReader reader;
  VORNResult result = reader.Initialize(VORNString::FromUtf8(path));
  if (result.IsFailure()) return result;
  return reader.Restore(data);
}

// ---------------------------------------------------------------------------
// The plain programs

namespace {

// Narrow twin of Text for the plain writer. The prefixes and digits are ASCII, so the result is
// valid UTF-8 as it stands.
std::string Utf8(const char* prefix, int i) { return prefix + std::to_string(i); }

// Appends without looking for an existing attribute of that name, so each name is set once per
// element and the order of the calls is the order in the file. pugixml copies the value, which
// lets callers pass temporary buffers.
void Set(pugi::xml_node e, const char* name, const char* value) {
  e.append_attribute(name).set_value(value);
}
void Set(pugi::xml_node e, const char* name, const std::string& value) {
  Set(e, name, value.c_str());
}
// std::to_chars writes no terminator, so one byte of the buffer is held back for it. The longest
// long long takes 20 characters, well within the remaining 31.
void SetInt(pugi::xml_node e, const char* name, long long value) {
  char buffer[32];
  *std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr = '\0';
  Set(e, name, buffer);
}
// The shortest form that reads back to the same double is written, at most 24 characters. Floats
// arrive here widened, so 0.1f comes out as 0.10000000149011612, and parsing that text as a float
// restores the original bits.
void SetDouble(pugi::xml_node e, const char* name, double value) {
  char buffer[32];
  *std::to_chars(buffer, buffer + sizeof buffer - 1, value).ptr = '\0';
  Set(e, name, buffer);
}

// Writes a tag and its source text as one element called name. Linked elements use ID for it,
// while a mapping pair is itself such an element called Mapping.
void WriteID(pugi::xml_node parent, const char* name, unsigned int tag, const std::string& face) {
  pugi::xml_node id = parent.append_child(name);
  pugi::xml_node persistent = id.append_child("PersistentID");
  Set(persistent, "Description", "NUV PersistentTag");
  // The tag is written as the signed number of its bits.
  SetInt(persistent, "UInt", static_cast<int>(tag));
  pugi::xml_node original = id.append_child("OriginalID");
  Set(original, "Description", "SourceModel");
  Set(original, "String", face);
}

// Appends the part that the three annotation kinds share. Callers first write the attributes and
// children of the kind itself, because Annotation is the last child of its Note, Roughness or
// Datum.
void WriteAnnotation(pugi::xml_node parent, const std::string& name, const std::string& id, int i) {
  pugi::xml_node annotation = parent.append_child("Annotation");
  Set(annotation, "Name", name);
  Set(annotation, "IsHidden", "false");
  Set(annotation, "ID", id);
  Set(annotation, "IsPositionDefined", "true");
  SetInt(annotation, "LeaderCount", 1);
  pugi::xml_node position = annotation.append_child("Position");
  Set(position, "Orientation", "Horizontal");
  SetDouble(position, "Angle", FloatAt(2, i));
  SetDouble(position, "ZDepth", FloatAt(3, i));
  pugi::xml_node origin = position.append_child("Origin");
  SetDouble(origin, "U", FloatAt(0, i));
  SetDouble(origin, "V", FloatAt(1, i));
  pugi::xml_node leader = annotation.append_child("Leader");
  SetInt(leader, "Count", 3);
  for (int k = 0; k < 3; ++k) {
    pugi::xml_node point = leader.append_child("Point");
    SetDouble(point, "U", FloatAt(4 + k, i));
    SetDouble(point, "V", FloatAt(7 + k, i));
  }
  pugi::xml_node linked = annotation.append_child("LinkedElements");
  SetInt(linked, "Count", 1);
  WriteID(linked, "ID", static_cast<unsigned int>(1000 + i), Utf8("Face.", i));
}

// dimensions is either null, which leaves out the DimensionalAnalysis element, or points to three
// exponents in the order mass, length, time.
void WriteProperty(pugi::xml_node material, const char* name, double value, const char* unit,
                   const char* type, const int* dimensions) {
  pugi::xml_node property = material.append_child(name);
  SetDouble(property, "Value", value);
  Set(property, "UnitString", unit);
  Set(property, "UnitType", type);
  Set(property, "MeasurementSystem", "SI");
  if (!dimensions) return;
  pugi::xml_node analysis = property.append_child("DimensionalAnalysis");
  const char* const names[] = {"Mass", "Length", "Time"};
  const char* const units[] = {"Kilogram", "Meter", "Second"};
  for (int k = 0; k < 3; ++k) {
    pugi::xml_node component = analysis.append_child(names[k]);
    Set(component, "Unit", units[k]);
    SetInt(component, "Dimension", dimensions[k]);
  }
}

}  // namespace

// Builds the whole tree in memory and then saves it, returning the result of the save. Elements
// and attributes land in the file in the order they are appended, so moving a statement changes
// the bytes.
bool PlainWrite(const Size& size, const std::string& path) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node header = document.append_child(pugi::node_pi);
  header.set_name("kvoxml");
  // KVOXML_BENCH_VERSION has to be a string literal, since it is joined to its neighbours at
  // compile time.
  header.set_value(
      "DocumentName=\"xmlData\" VersionKey=\"KenvoVersion\" Version=\"" KVOXML_BENCH_VERSION
      "\" VersionID=\"1\"");
  pugi::xml_node data = document.append_child("Data");

  pugi::xml_node pmi = data.append_child("PMIData");
  SetInt(pmi, "AnnotationSetCount", 1);
  pugi::xml_node set = pmi.append_child("AnnotationSet");
  Set(set, "Reference", "Part.1");
  Set(set, "Standard", "ISO");
  Set(set, "IsHidden", "false");
  SetInt(set, "AnnotationViewCount", 1);
  SetInt(set, "CaptureCount", 0);
  pugi::xml_node view = set.append_child("AnnotationView");
  Set(view, "Name", "Front");
  Set(view, "IsHidden", "false");
  Set(view, "ID", "view-1");
  Set(view, "IsPlaneDefined", "false");
  // The count covers the three kinds together, not one of them.
  SetInt(view, "AnnotationCount", size.annotations);
  // The annotations of a view come kind by kind: notes, roughnesses, datums.
  for (int kind = 0; kind < 3; ++kind) {
    // Starting at kind and stepping by three visits the same numbers that i % 3 assigns in
    // MakeImportResult: kind 1 of ten annotations gives 1, 4 and 7.
    for (int i = kind; i < size.annotations; i += 3) {
      switch (kind) {
        case 0: {
          pugi::xml_node note = view.append_child("Note");
          Set(note, "IsFlagNote", "false");
          Set(note, "IsNOA", "false");
          SetInt(note, "TextCount", 1);
          pugi::xml_node text = note.append_child("Text");
          Set(text, "Label", Utf8("NOTE TEXT ", i));
          Set(text, "FontName", "Sans");
          Set(text, "FontType", "TrueType");
          Set(text, "FixedPitch", "false");
          SetDouble(text, "Height", FloatAt(10, i));
          for (const char* flag : {"Bold", "Italic", "Underline", "StrikeThrough", "Overline"}) {
            Set(text, flag, "false");
          }
          SetDouble(text, "Ratio", 1.0f);
          SetDouble(text, "Slant", FloatAt(11, i));
          SetDouble(text, "ColorRed", DoubleAt(0, i));
          SetDouble(text, "ColorGreen", DoubleAt(1, i));
          SetDouble(text, "ColorBlue", DoubleAt(2, i));
          SetDouble(text, "ColorAlpha", 1.0);
          WriteAnnotation(note, Utf8("Note ", i), Utf8("note-", i), i);
          break;
        }
        case 1: {
          pugi::xml_node roughness = view.append_child("Roughness");
          Set(roughness, "ObtentionType", "MachiningMandatory");
          Set(roughness, "Applicability", "SpecifiedSurface");
          SetInt(roughness, "FieldsCount", 2);
          roughness.append_child("Field")
              .append_child(pugi::node_pcdata)
              .set_value(Utf8("Ra ", i).c_str());
          roughness.append_child("Field").append_child(pugi::node_pcdata).set_value("milled");
          WriteAnnotation(roughness, Utf8("Roughness ", i), Utf8("roughness-", i), i);
          break;
        }
        default: {
          pugi::xml_node datum = view.append_child("Datum");
          Set(datum, "Label", Utf8("D", i));
          SetInt(datum, "TargetCount", 0);
          WriteAnnotation(datum, Utf8("Datum ", i), Utf8("datum-", i), i);
          break;
        }
      }
    }
  }

  pugi::xml_node misc = data.append_child("MiscData");
  // Sections without content are still written, each with a zero count. These seven precede
  // Materials, and Symmetry and DisplaySets follow it.
  for (const char* empty : {"WCSs", "Layers", "LayerFilters", "SelectionSets", "BimProperties",
                            "UserProperties", "Notes"}) {
    SetInt(misc.append_child(empty), "Count", 0);
  }
  pugi::xml_node materials = misc.append_child("Materials");
  SetInt(materials, "Count", size.materials);
  const int density[] = {1, -3, 0}, pressure[] = {1, -1, -2};
  for (int i = 0; i < size.materials; ++i) {
    pugi::xml_node material = materials.append_child("Material");
    Set(material, "Name", Utf8("Material ", i));
    // This flag is spelled Yes, unlike the true and false of the other flags.
    Set(material, "IsBodyLevelMaterialOnly", "Yes");
    WriteProperty(material, "Density", DoubleAt(3, i) * 1000, "kg/m^3", "Density", density);
    WriteProperty(material, "YoungsModulus", DoubleAt(4, i) * 1e11, "Pa", "Pressure", pressure);
    WriteProperty(material, "PoissonsRatio", DoubleAt(5, i) / 1000, "1", "Dimensionless", nullptr);
    pugi::xml_node linked = material.append_child("LinkedElements");
    SetInt(linked, "Count", 1);
    WriteID(linked, "ID", static_cast<unsigned int>(500000 + i), Utf8("Body.", i));
  }
  SetInt(misc.append_child("Symmetry"), "Count", 0);
  SetInt(misc.append_child("DisplaySets"), "Count", 0);

  pugi::xml_node mapping = data.append_child("MappingData").append_child("MappingToOriginal");
  SetInt(mapping, "Count", size.pairs);
  for (int i = 0; i < size.pairs; ++i) {
    WriteID(mapping, "Mapping", static_cast<unsigned int>(i), Utf8("Face.", i));
  }
  return plainsave::Save(document, path);
}

namespace {

// Attribute and element texts as wide strings, as the records keep them.
std::wstring Wide(const char* text) {
  // Decodes UTF-8 by hand, one wide character per code point. Malformed input is not reported; it
  // just yields some character.
  std::wstring out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    unsigned int c = *p++;
    // The lead byte tells how many bytes follow, and the mask below keeps its payload bits. For E2
    // 82 AC, more is 2 and the mask 0x0F, so c goes from 0x2 to 0x82 to 0x20AC, the euro sign.
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (more) c &= 0x3Fu >> more;
    // A byte that is not a continuation byte ends the sequence early. The terminating zero is one
    // of those, so a truncated sequence cannot carry the loop past the end of the text.
    for (; more > 0 && (*p & 0xC0) == 0x80; --more) c = (c << 6) | (*p++ & 0x3Fu);
    out.push_back(static_cast<wchar_t>(c));
  }
  return out;
}

// Parses an attribute as a T and demands that the number fill the whole text, so an empty value or
// trailing characters give false. A missing element also ends here as false, because pugixml hands
// back null nodes and null attributes instead of failing.
template <typename T>
bool Number(const pugi::xml_node& e, const char* name, T& value) {
  const pugi::xml_attribute a = e.attribute(name);
  if (!a) return false;
  const char* text = a.value();
  const char* end = text + std::strlen(text);
  const auto r = std::from_chars(text, end, value);
  return r.ec == std::errc() && r.ptr == end;
}

bool ReadID(const pugi::xml_node& id, unsigned int& tag, std::wstring& source) {
  // The tag was written as a signed number, and std::from_chars rejects a minus sign for unsigned
  // types. Reading an int and casting back restores the bits: -1 becomes 4294967295.
  int bits = 0;
  if (!Number(id.child("PersistentID"), "UInt", bits)) return false;
  tag = static_cast<unsigned int>(bits);
  source = Wide(id.child("OriginalID").attribute("String").value());
  return true;
}

// Reverses WriteAnnotation for the Annotation child of owner. Missing texts come back empty, while
// a missing or malformed number gives false, as does a leader count of points other than three.
bool ReadAnnotation(const pugi::xml_node& owner, PlainAnnotation& out) {
  const pugi::xml_node annotation = owner.child("Annotation");
  out.name = Wide(annotation.attribute("Name").value());
  out.id = Wide(annotation.attribute("ID").value());
  const pugi::xml_node position = annotation.child("Position");
  bool ok = Number(position, "Angle", out.angle) && Number(position, "ZDepth", out.zDepth);
  const pugi::xml_node origin = position.child("Origin");
  ok = ok && Number(origin, "U", out.origin[0]) && Number(origin, "V", out.origin[1]);
  int k = 0;
  for (const pugi::xml_node point : annotation.child("Leader").children("Point")) {
    // A fourth point must be refused before the next line, since out.leader has room for three.
    if (k == 3) return false;
    ok = ok && Number(point, "U", out.leader[k][0]) && Number(point, "V", out.leader[k][1]);
    ++k;
  }
  return ok && k == 3 &&
         ReadID(annotation.child("LinkedElements").child("ID"), out.owner, out.source);
}

// Returns the value and hands out the unit text. ok is only ever lowered here, so one flag can run
// through several calls; once it is false the number is no longer parsed and 0 is returned.
double Property(const pugi::xml_node& material, const char* name, std::wstring& unit, bool& ok) {
  const pugi::xml_node property = material.child(name);
  double value = 0;
  ok = ok && Number(property, "Value", value);
  unit = Wide(property.attribute("UnitString").value());
  return value;
}

}  // namespace

// Appends to data, so the caller passes an empty one. After a bad number the loops still add a
// record per element but stop parsing numbers, and false comes back with data partly filled.
bool PlainRead(const std::string& path, PlainData& data) {
  pugi::xml_document document;
  if (!document.load_file(path.c_str())) return false;
  const pugi::xml_node root = document.child("Data");
  // child returns the first match, so one set and one view are read, which is what the writers
  // produce.
  const pugi::xml_node view = root.child("PMIData").child("AnnotationSet").child("AnnotationView");
  bool ok = true;
  for (const pugi::xml_node note : view.children("Note")) {
    PlainAnnotation& a = data.annotations[0].emplace_back();
    const pugi::xml_node text = note.child("Text");
    a.label = Wide(text.attribute("Label").value());
    ok = ok && Number(text, "Height", a.height) && Number(text, "Slant", a.slant) &&
         Number(text, "ColorRed", a.color[0]) && Number(text, "ColorGreen", a.color[1]) &&
         Number(text, "ColorBlue", a.color[2]) && ReadAnnotation(note, a);
  }
  for (const pugi::xml_node roughness : view.children("Roughness")) {
    PlainAnnotation& a = data.annotations[1].emplace_back();
    a.label = Wide(roughness.child("Field").child_value());
    ok = ok && ReadAnnotation(roughness, a);
  }
  for (const pugi::xml_node datum : view.children("Datum")) {
    PlainAnnotation& a = data.annotations[2].emplace_back();
    a.label = Wide(datum.attribute("Label").value());
    ok = ok && ReadAnnotation(datum, a);
  }
  for (const pugi::xml_node material :
       root.child("MiscData").child("Materials").children("Material")) {
    PlainMaterial& m = data.materials.emplace_back();
    m.name = Wide(material.attribute("Name").value());
    m.density = Property(material, "Density", m.units[0], ok);
    m.youngsModulus = Property(material, "YoungsModulus", m.units[1], ok);
    m.poissonsRatio = Property(material, "PoissonsRatio", m.units[2], ok);
    ok = ok && ReadID(material.child("LinkedElements").child("ID"), m.owner, m.source);
  }
  for (const pugi::xml_node mapping :
       root.child("MappingData").child("MappingToOriginal").children("Mapping")) {
    PlainPair& p = data.pairs.emplace_back();
    ok = ok && ReadID(mapping, p.tag, p.original);
  }
  return ok;
}

namespace {

// Compares bits rather than values: 0.0 and -0.0 differ, and a NaN equals itself. Both arguments
// must have the same type, or the template does not deduce, which keeps a float from being
// compared with a double unnoticed.
template <typename T>
bool Same(T a, T b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

std::wstring WideText(const char* prefix, int i) { return Wide(Utf8(prefix, i).c_str()); }

}  // namespace

// Returns an empty string when data holds exactly what size calls for, otherwise a short text
// naming the first mismatch, such as Roughness 7.
std::string Check(const PlainData& data, const Size& size) {
  const char* const names[] = {"Note ", "Roughness ", "Datum "};
  const char* const ids[] = {"note-", "roughness-", "datum-"};
  for (int kind = 0; kind < 3; ++kind) {
    const auto& list = data.annotations[kind];
    // The number of i below size.annotations with i % 3 equal to kind, rounded up by the added 2.
    // Ten annotations give 12 / 3 = 4, 11 / 3 = 3 and 10 / 3 = 3; zero annotations give 0 for each
    // kind.
    if (list.size() != static_cast<std::size_t>((size.annotations - kind + 2) / 3)) {
      return std::string("annotation count of ") + names[kind];
    }
    for (std::size_t n = 0; n < list.size(); ++n) {
      // Turns the position in the list back into the annotation's number: position 2 among the
      // roughnesses is 1 + 3 * 2 = 7. This relies on each list keeping ascending order.
      const int i = kind + 3 * static_cast<int>(n);
      const PlainAnnotation& a = list[n];
      const std::wstring label = kind == 0   ? WideText("NOTE TEXT ", i)
                                 : kind == 1 ? WideText("Ra ", i)
                                             : WideText("D", i);
      bool same =
          a.name == WideText(names[kind], i) && a.id == WideText(ids[kind], i) &&
          a.label == label && Same(a.angle, FloatAt(2, i)) && Same(a.zDepth, FloatAt(3, i)) &&
          Same(a.origin[0], FloatAt(0, i)) && Same(a.origin[1], FloatAt(1, i)) &&
          a.owner == static_cast<unsigned int>(1000 + i) && a.source == WideText("Face.", i);
      for (int k = 0; k < 3; ++k) {
        same = same && Same(a.leader[k][0], FloatAt(4 + k, i)) &&
               Same(a.leader[k][1], FloatAt(7 + k, i));
      }
      // Height, slant and color are set for notes alone, so the other kinds are not compared on
      // them.
      if (kind == 0) {
        same = same && Same(a.height, FloatAt(10, i)) && Same(a.slant, FloatAt(11, i)) &&
               Same(a.color[0], DoubleAt(0, i)) && Same(a.color[1], DoubleAt(1, i)) &&
               Same(a.color[2], DoubleAt(2, i));
      }
      if (!same) return Utf8(names[kind], i);
    }
  }
  if (data.materials.size() != static_cast<std::size_t>(size.materials)) return "material count";
  for (int i = 0; i < size.materials; ++i) {
    const PlainMaterial& m = data.materials[static_cast<std::size_t>(i)];
    if (m.name != WideText("Material ", i) || !Same(m.density, DoubleAt(3, i) * 1000) ||
        !Same(m.youngsModulus, DoubleAt(4, i) * 1e11) ||
        !Same(m.poissonsRatio, DoubleAt(5, i) / 1000) ||
        m.owner != static_cast<unsigned int>(500000 + i) || m.source != WideText("Body.", i) ||
        m.units[0] != L"kg/m^3" || m.units[1] != L"Pa" || m.units[2] != L"1") {
      return Utf8("Material ", i);
    }
  }
  if (data.pairs.size() != static_cast<std::size_t>(size.pairs)) return "mapping pair count";
  for (int i = 0; i < size.pairs; ++i) {
    // Pairs are matched by position, so pair i must sit at index i; the same pairs in another
    // order count as a mismatch.
    const PlainPair& p = data.pairs[static_cast<std::size_t>(i)];
    if (p.tag != static_cast<unsigned int>(i) || p.original != WideText("Face.", i)) {
      return Utf8("mapping pair ", i);
    }
  }
  return "";
}

namespace {

unsigned int TagOf(const VORNPersistentID& id) {
  unsigned int tag = 0;
  id.GetPIDUInt(tag);
  return tag;
}

// The return type makes a std::wstring copy of the characters before the local text goes away.
std::wstring TextOf(const VORNPersistentID& id) {
  VORNString text;
  id.GetPIDString(text);
  return text.GetText();
}

// A template because notes, roughnesses and datums are separate types offering the same getters.
// The orientation is fetched since GetPositioning has a parameter for it, then dropped, so Check
// does not cover it.
template <typename Record>
void ExtractAnnotation(const Record& record, PlainAnnotation& out) {
  out.name = record.GetName().GetText();
  out.id = record.GetID().GetText();
  NUVPMIOrientation orientation{};
  record.GetPositioning(out.origin, orientation, out.angle, out.zDepth);
  auto leaders = record.GetLeaderIterator();
  // An iterator stands before its first element until Next returns true. One leader is taken, with
  // the three points that Place gave it.
  if (leaders.Next()) {
    for (int k = 0; k < 3; ++k) leaders.Current().GetPoint(k, out.leader[k][0], out.leader[k][1]);
  }
  out.owner = TagOf(record.GetLinkedElementPID(0));
  out.source = TextOf(record.GetLinkedElementSourceId(0));
}

}  // namespace

// Copies the records into the same plain form that PlainRead produces, so one Check serves both
// readers. data must have its PMI, misc and mapping containers, since their pointers are
// dereferenced directly.
PlainData Extract(const VORNKvoPartImportResult& data) {
  PlainData out;
  auto sets = data.GetPMIDataImpl()->GetSetIterator();
  while (sets.Next()) {
    auto views = sets.Current().GetViewIterator();
    while (views.Next()) {
      const VORNKvoPMIAnnotationViewData& view = views.Current();
      auto notes = view.GetNoteIterator();
      while (notes.Next()) {
        PlainAnnotation& a = out.annotations[0].emplace_back();
        auto texts = notes.Current().GetTextIterator();
        // The first text item supplies the label, height, slant and color; Place and
        // MakeImportResult never put these on the annotation itself.
        if (texts.Next()) {
          const VORNKvoPMITextItemData& text = texts.Current();
          a.label = text.label.GetText();
          a.height = text.height;
          a.slant = text.slant;
          a.color[0] = text.red;
          a.color[1] = text.green;
          a.color[2] = text.blue;
        }
        ExtractAnnotation(notes.Current(), a);
      }
      auto roughnesses = view.GetRoughnessIterator();
      while (roughnesses.Next()) {
        PlainAnnotation& a = out.annotations[1].emplace_back();
        a.label = roughnesses.Current().GetRoughnessFieldAt(0).GetText();
        ExtractAnnotation(roughnesses.Current(), a);
      }
      auto datums = view.GetDatumIterator();
      while (datums.Next()) {
        PlainAnnotation& a = out.annotations[2].emplace_back();
        a.label = datums.Current().GetLabel().GetText();
        ExtractAnnotation(datums.Current(), a);
      }
    }
  }
  auto materials = data.GetMiscDataImpl()->GetMaterialsIterator();
  while (materials.Next()) {
    const auto& material = materials.Current();
    PlainMaterial& m = out.materials.emplace_back();
    VORNString name;
    material.GetMaterialName(name);
    m.name = name.GetText();
    VORNKvoMiscMaterialPropertyDensityUnit density(L"");
    material.GetMaterialDensity(m.density, density);
    VORNKvoMiscMaterialPropertyPressureUnit pressure(L"");
    material.GetMaterialYoungsModulus(m.youngsModulus, pressure);
    VORNKvoMiscMaterialPropertyDimensionlessUnit ratio(L"");
    material.GetMaterialPoissonsRatio(m.poissonsRatio, ratio);
    VORNString unit;
    // The slots follow the order density, pressure, ratio, as in PlainRead and Check. The one unit
    // string is reused, so each text is copied out before the next call.
    if (density.GetUnitString(unit)) m.units[0] = unit.GetText();
    if (pressure.GetUnitString(unit)) m.units[1] = unit.GetText();
    if (ratio.GetUnitString(unit)) m.units[2] = unit.GetText();
    VORNPersistentID pid, source;
    material.GetLinkedElementPID(0, pid);
    material.GetLinkedElementSourceID(0, source);
    m.owner = TagOf(pid);
    m.source = TextOf(source);
  }
  const VORNKvoMappingDataImpl& mapping = *data.GetMappingDataImpl();
  auto targets = mapping.GetMappingTargetIterator();
  while (targets.Next()) {
    PlainPair& p = out.pairs.emplace_back();
    p.tag = TagOf(targets.Current());
    VORNPersistentID original;
    // The iterator yields targets, so the original of each is looked up separately. The pairs keep
    // the iterator's order, on which Check depends.
    mapping.FindOriginalId(targets.Current(), original);
    p.original = TextOf(original);
  }
  return out;
}

}  // namespace partdataworkload
