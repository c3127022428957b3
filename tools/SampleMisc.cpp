/*
 * Fills a misc data object with fixed sample content, one helper per section. FillMisc hands the
 * same object to six helpers, and each asks it for new items and fills them through the returned
 * references. No helper reads what another one added, so they can be changed independently. Faces
 * and the body are referred to by tags from samplebracket, which Nuv wraps as persistent
 * identifiers. Several sections end with an item that stays bare or nearly so beside the filled
 * one.
 */
#include "tools/SampleMisc.h"

#include "tools/SampleBracket.h"

#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>

namespace {

using namespace samplebracket;

// Every call creates a fresh identifier object, so two uses of the same face share the tag value
// and not the object.
VORNPersistentID Nuv(unsigned int tag) { return VORNPersistentID(new VORNPersistentIDNuv(tag)); }

void FillWCS(VORNKvoMiscDataImpl& misc) {
  VORNKvoMiscWCS& world = misc.AddWCS();
  const double origin[3] = {10.5, -2.25, 0};
  // The axes have to stay orthonormal and right-handed. Here y and z are turned about x: 0.6² +
  // 0.8² = 1, and x cross y gives (0, -0.8, 0.6), which is z.
  const double x[3] = {1, 0, 0}, y[3] = {0, 0.6, 0.8}, z[3] = {0, -0.8, 0.6};
  world.SetAxis(origin, x, y, z);
  world.SetActiveState(true);
  world.SetAttributes(L"WCS-1", L"Machining origin", true, 3);
  world.SetColor(255, 128, 0, 255);
  VORNKvoMiscWCS& plain = misc.AddWCS();
  const double zero[3] = {0, 0, 0}, ex[3] = {1, 0, 0}, ey[3] = {0, 1, 0}, ez[3] = {0, 0, 1};
  plain.SetAxis(zero, ex, ey, ez);
  plain.SetAttributes(L"WCS-2", L"Inspection", false, 0);
}

void FillLayers(VORNKvoMiscDataImpl& misc) {
  VORNKvoMiscLayerData& construction = misc.AddLayer(1);
  construction.SetName(L"Construction");
  construction.SetIsCurrent(true);
  construction.SetRGBColor(0, 200, 65535);
  construction.SetAlpha(128);
  construction.AddEntity(Nuv(FaceTag(kTop)));
  construction.AddEntity(Nuv(FaceTag(kThroughBore)));
  misc.AddLayer(5);

  VORNKvoMiscLayerFilter& visible = misc.AddLayerFilter();
  visible.SetAttributes(L"Visible layers", VORNKvoMiscLayerFilterType::kVisible, true);
  // The filter names layers by number, so 1 and 5 have to match the numbers given to AddLayer
  // above.
  visible.AddLayer(1);
  visible.AddLayer(5);
  misc.AddLayerFilter().SetAttributes(L"", VORNKvoMiscLayerFilterType::kExclude, false);
}

void FillSets(VORNKvoMiscDataImpl& misc) {
  VORNKvoMiscSelectionSet& fasteners = misc.AddSelectionSet();
  fasteners.SetName(L"Fasteners");
  fasteners.SetActive(true);
  VORNDynamicArray<VORNPersistentID> tags;
  tags.Add(Nuv(FaceTag(kThroughBore)));
  tags.Add(Nuv(FaceTag(kCounterboreBore)));
  fasteners.AddEntityTags(tags);
  misc.AddSelectionSet().SetName(L"Empty selection");

  VORNKvoMiscDisplaySetData& inspection = misc.AddDisplaySet();
  inspection.SetName(L"Inspection");
  inspection.SetActive(true);
  inspection.AddEntity(Nuv(FaceTag(kTop)));
  inspection.AddEntity(Nuv(FaceTag(kThroughBore)));
  misc.AddDisplaySet();
}

void FillProperties(VORNKvoMiscDataImpl& misc) {
  VORNKvoMiscBimPropertiesData& wall = misc.AddBimProperties();
  wall.SetName(L"Pset_WallCommon");
  // Values are handed over as text whatever their type. The type, value type and unit beside them
  // say how to read the text.
  wall.AddProperty({L"Width", L"0.24", VORNKvoMiscPropertyType::kDouble,
                    VORNKvoMiscPropertyValueType::kLength, L"m"});
  wall.AddProperty({L"IsExternal", L"true", VORNKvoMiscPropertyType::kBoolean,
                    VORNKvoMiscPropertyValueType::kText, L""});

  VORNKvoMiscUserProperties& design = misc.AddUserProperties();
  design.SetName(L"Design");
  // The value holds a non-ASCII letter and the characters & and <, which XML text must escape, so
  // it exercises encoding and escaping in one string.
  design.AddProperty({L"Designer", L"J\u00f6rg & <Partner>", VORNKvoMiscPropertyType::kString});
  design.AddProperty({L"Revision", L"7", VORNKvoMiscPropertyType::kInteger});
  design.AddProperty({L"Released", L"2026-03-01", VORNKvoMiscPropertyType::kDate});
  misc.AddUserProperties().SetName(L"Empty set");

  VORNKvoMiscNoteParameters& title = misc.AddNoteParameters();
  title.SetName(L"Title block");
  title.AddParameter({L"Scale", L"1:2", VORNKvoMiscPropertyType::kString});
  title.AddParameter({L"Sheet", L"3", VORNKvoMiscPropertyType::kInteger});
}

void FillMaterials(VORNKvoMiscDataImpl& misc) {
  VORNKvoMiscMaterial& steel = misc.AddMaterial();
  steel.SetMaterialName(L"Steel S235");
  steel.SetIsPartLevel(true);

  // A compound unit is a name plus one exponent per base unit. For kg/m^3 that is mass 1 and
  // length -3, and the exponents must agree with the name because both are set by hand.
  VORNKvoMiscMaterialPropertyDensityUnit density(L"kg/m^3");
  density.SetUnitSystem(VORNUnitSystem::kSI);
  density.SetMassComponent(1, VORNMassUnit::kKilogram);
  density.SetLengthComponent(-3, VORNUnit::kMeter);
  density.SetTimeComponent(0, VORNTimeUnit::kSecond);
  steel.SetMaterialDensity(7850.0, density);

  // A pascal is N/m², that is kg·m/s² divided by m², which leaves mass 1, length -1 and time -2.
  // The same unit object serves the four calls below.
  VORNKvoMiscMaterialPropertyPressureUnit pascal(L"Pa");
  pascal.SetUnitSystem(VORNUnitSystem::kSI);
  pascal.SetMassComponent(1, VORNMassUnit::kKilogram);
  pascal.SetLengthComponent(-1, VORNUnit::kMeter);
  pascal.SetTimeComponent(-2, VORNTimeUnit::kSecond);
  steel.SetMaterialYoungsModulus(2.1e11, pascal);
  steel.SetMaterialYieldStrength(2.35e8, pascal);
  steel.SetMaterialTensileStrength(3.6e8, pascal);
  steel.SetMaterialShearModulus(8.1e10, pascal);

  VORNKvoMiscMaterialPropertyDimensionlessUnit ratio(L"1");
  ratio.SetUnitSystem(VORNUnitSystem::kSI);
  // The elastic values agree with each other: 2.1e11 / (2 · (1 + 0.3)) is about 8.08e10, rounded
  // to the 8.1e10 of the shear modulus. Changing one alone breaks that relation.
  steel.SetMaterialPoissonsRatio(0.3, ratio);

  // A watt is kg·m²/s³. Dividing by m and K leaves mass 1, length 1, time -3 and temperature -1.
  VORNKvoMiscMaterialPropertyThermalConductivityUnit conductivity(L"W/(m*K)");
  conductivity.SetUnitSystem(VORNUnitSystem::kSI);
  conductivity.SetMassComponent(1, VORNMassUnit::kKilogram);
  conductivity.SetLengthComponent(1, VORNUnit::kMeter);
  conductivity.SetTimeComponent(-3, VORNTimeUnit::kSecond);
  conductivity.SetTemperatureComponent(-1, VORNTemperatureUnit::kKelvin);
  steel.SetMaterialThermalConductivity(54.0, conductivity);

  VORNKvoMiscMaterialPropertyThermalExpansionUnit expansion(L"1/K");
  expansion.SetUnitSystem(VORNUnitSystem::kSI);
  expansion.SetMassComponent(0, VORNMassUnit::kKilogram);
  expansion.SetLengthComponent(0, VORNUnit::kMeter);
  expansion.SetTimeComponent(0, VORNTimeUnit::kSecond);
  expansion.SetTemperatureComponent(-1, VORNTemperatureUnit::kKelvin);
  steel.SetMaterialThermalExpansionCoefficient(1.2e-5, expansion);

  // A joule is kg·m²/s², so dividing by kg cancels the mass. That is why its exponent is 0 while
  // length stays 2 and time -2.
  VORNKvoMiscMaterialPropertySpecificHeatUnit heat(L"J/(kg*K)");
  heat.SetUnitSystem(VORNUnitSystem::kSI);
  heat.SetMassComponent(0, VORNMassUnit::kKilogram);
  heat.SetLengthComponent(2, VORNUnit::kMeter);
  heat.SetTimeComponent(-2, VORNTimeUnit::kSecond);
  heat.SetTemperatureComponent(-1, VORNTemperatureUnit::kKelvin);
  steel.SetMaterialSpecificHeat(460.0, heat);

  steel.AddLinkedElement(Nuv(kBodyTag), VORNPersistentID(new VORNPersistentIDSource(
                                            samplebracket::kSourceModel, L"Body.1", kPIDString)));
  // This link has a default-constructed identifier on the first side, so it carries a source and
  // no tag, unlike the body link above.
  steel.AddLinkedElement(VORNPersistentID(),
                         VORNPersistentID(new VORNPersistentIDSource(samplebracket::kSourceModel,
                                                                     L"Face.12", kPIDString)));
  misc.AddMaterial();
}

void FillSymmetry(VORNKvoMiscDataImpl& misc) {
  VORNKvoMiscSymmetryData& mirror = misc.AddSymmetry();
  mirror.SetTransformMode(VORNKvoMiscSymmetryTransformMode::kMirror);
  // The determinant is -1, which no rotation can have, so the matrix fits the mirror mode. The
  // quarter turn below has determinant 1.
  const double flip[3][3] = {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const double offset[3] = {25.0, 0, 0};
  mirror.SetTransform(flip, offset);
  mirror.SetLinkedElementPID(Nuv(FaceTag(kTop)));
  VORNKvoMiscSymmetryData& turn = misc.AddSymmetry();
  turn.SetTransformMode(VORNKvoMiscSymmetryTransformMode::kRotation);
  const double quarter[3][3] = {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}};
  const double none[3] = {0, 0, 0};
  turn.SetTransform(quarter, none);
  turn.SetLinkedElementPID(Nuv(FaceTag(kThroughBore)));
}

}  // namespace

void SampleMisc::FillMisc(VORNKvoMiscDataImpl& misc) {
  FillWCS(misc);
  FillLayers(misc);
  FillSets(misc);
  FillProperties(misc);
  FillMaterials(misc);
  FillSymmetry(misc);
}
