// Writes a part-data document holding one PMI dimension and one material, reads
// it back and prints what came back. Usage: PartDataDimension [FILE]
// (default part.xmlData).
#include <cstdio>
#include <string>

#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>

// A distance of 42.5 mm +0.1/-0.05 in a front view of the part's first annotation set.
void AddDimension(VORNKvoPMIDataImpl& pmi) {
  // Annotation set 0 is fetched or made on demand, and so is view 0 inside it. The references
  // point into pmi, so pmi must outlive their use here.
  VORNKvoPMIAnnotationSetData& set = pmi.GetOrCreateAnnotationSet(0);
  set.SetStandard(L"ISO");
  VORNKvoPMIAnnotationViewData& view = set.GetOrCreateAnnotationView(0);
  view.SetName(L"Front");
  const float origin[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
  view.SetAxis(origin, u, v);
  VORNKvoPMIDimensionData& distance = view.GetNewDimension(0);
  distance.SetName(L"Length");
  distance.SetID(L"dim-1");
  distance.SetType(kPMIDimensionDistance, kPMIDimensionSubLinear);
  distance.SetDimensionValue(42.5, kPMIUnitMillimeter, 2);
  // The lower tolerance carries its own sign: 42.5 with 0.1 and -0.05 allows 42.45 to 42.6. The
  // print in main relies on this, since it writes a plus only before the upper value.
  distance.SetDimensionTolerances(0.1, -0.05, true, 3, L"", L"");
  // The line runs from x = 0 to x = 42.5, so its drawn length equals the dimension value, and y =
  // -5 puts it below the view's origin.
  const float start[2] = {0, -5}, end[2] = {42.5f, -5};
  distance.SetDimensionLines(kPMIArrowFilled, start, kPMIArrowFilled, end, false, nullptr, nullptr,
                             nullptr, nullptr);
}

// Steel of the whole part, with its density in kg/m^3.
void AddMaterial(VORNKvoMiscDataImpl& misc) {
  VORNKvoMiscMaterial& steel = misc.AddMaterial();
  steel.SetMaterialName(L"Steel S235");
  steel.SetIsPartLevel(true);
  VORNKvoMiscMaterialPropertyDensityUnit density(L"kg/m^3");
  density.SetUnitSystem(VORNUnitSystem::kSI);
  // The components are exponents of the base units: kilogram to the power 1 and metre to the power
  // -3 give kg/m^3. They have to agree with the unit text given above and with the value 7850.
  density.SetMassComponent(1, VORNMassUnit::kKilogram);
  density.SetLengthComponent(-3, VORNUnit::kMeter);
  steel.SetMaterialDensity(7850.0, density);
}

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : "part.xmlData";

  // The containers must exist before the next two lines, which dereference the PMI and misc data
  // pointers.
  VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
  AddDimension(*data.GetPMIDataImpl());
  AddMaterial(*data.GetMiscDataImpl());
  VORNKvoNuvXmlDocWriter writer;
  const VORNResult generated = writer.Generate(data);
  const VORNResult saved = writer.Save(path);
  // Save runs even when Generate failed. If both fail, the failure of Generate is the one printed,
  // because it came first.
  if (generated.IsFailure() || saved.IsFailure()) {
    std::fprintf(stderr, "writing %s: %s\n", path.c_str(),
                 VORNResult::GetCodeText(generated.IsFailure() ? generated : saved));
    return 1;
  }

  // A second, empty result takes the restored data, so that what is printed comes from the file
  // and not from the objects built above.
  VORNKvoPartImportResult read = VORNKvoPartImportResult::MakeWithEmptyContainers();
  VORNKvoNuvXmlDocReader reader;
  if (const VORNResult loaded = reader.Initialize(path); loaded.IsFailure()) {
    std::fprintf(stderr, "reading %s: %s\n", path.c_str(), VORNResult::GetCodeText(loaded));
    return 1;
  }
  reader.Restore(read);

  auto sets = read.GetPMIDataImpl()->GetSetIterator();
  // The iterators start before their first item, so Next has to succeed before Current is used. A
  // level without items simply prints nothing.
  while (sets.Next()) {
    auto views = sets.Current().GetViewIterator();
    while (views.Next()) {
      auto dimensions = views.Current().GetDimensionIterator();
      while (dimensions.Next()) {
        const VORNKvoPMIDimensionData& dimension = dimensions.Current();
        double value = 0, precision = 0, upper = 0, lower = 0;
        NUVPMIUnit unit = kPMIUnitUnknown;
        dimension.GetValue(value, unit, precision);
        dimension.GetNumericalTolerances(upper, lower);
        std::printf("dimension %s in view %s: %g +%g/%g mm\n", dimension.GetName().ToUtf8().c_str(),
                    views.Current().GetName().ToUtf8().c_str(), value, upper, lower);
      }
    }
  }
  auto materials = read.GetMiscDataImpl()->GetMaterialsIterator();
  while (materials.Next()) {
    VORNString name, unitText;
    double density = 0;
    VORNKvoMiscMaterialPropertyDensityUnit unit;
    materials.Current().GetMaterialName(name);
    materials.Current().GetMaterialDensity(density, unit);
    unit.GetUnitString(unitText);
    std::printf("material %s: density %g %s\n", name.ToUtf8().c_str(), density,
                unitText.ToUtf8().c_str());
  }
  return 0;
}
