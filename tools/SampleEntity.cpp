/*
 * Builds entity data whose entries differ in which values they set, so that both full and sparse
 * entries get written. Each entity is filled completely before it is added to the topological or
 * the untranslated list.
 */
#include "tools/SampleEntity.h"

#include "tools/SampleBracket.h"

#include <kvoxml/platform/base/VORNKvoPersistentIDInstanceName.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDRuxo.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>

// The caller receives a raw pointer made with new and has to pass it on to an owner.
VORNKvoEntityDataImpl* SampleEntity::MakeEntityData() {
  VORNKvoEntityDataImpl* data = new VORNKvoEntityDataImpl();

  VORNKvoTopologicalEntityInspectorData face;
  face.SetPersistentID(
      VORNPersistentID(new VORNPersistentIDNuv(samplebracket::FaceTag(samplebracket::kBottom))));
  face.SetName(L"Face.1");
  face.SetAlias(L"Bottom face");
  face.SetIsHidden(false);
  face.SetLineType(VORN_Line_Font_Solid);
  face.SetLineThickness(0.35);
  face.AddPersistentName(L"Extrude1/Face.Top");
  face.AddPersistentName(L"Sketch1/Profile.1");
  face.SetColorInheritanceFlag(VORNKvoColorInheritanceMode_FromInstance);
  data->AddTopologicalEntity(face);

  VORNKvoTopologicalEntityInspectorData edge;
  edge.SetPersistentID(VORNPersistentID(new VORNPersistentIDRuxo(5000000000ull)));
  edge.SetName(L"Edge.7");
  edge.SetIsHidden(true);
  edge.SetLineType(VORN_Line_Font_FenceSquare);
  edge.SetLineThickness(0.18);
  edge.SetColorInheritanceFlag(VORNKvoColorInheritanceMode_None);
  data->AddTopologicalEntity(edge);

  VORNKvoTopologicalEntityInspectorData body;
  body.SetPersistentID(
      VORNPersistentID(new VORNPersistentIDSource(samplebracket::kSourceModel, L"Body.1")));
  body.SetName(L"Bracket <plate>");
  // Set for the body alone; the faces and the edge leave the sheet-metal thickness untouched.
  body.SetSheetMetalThickness(2.0);
  body.AddPersistentName(L"SheetMetal1/Body");
  body.SetColorInheritanceFlag(VORNKvoColorInheritanceMode_AlwaysOwn);
  data->AddTopologicalEntity(body);

  VORNKvoTopologicalEntityInspectorData spline;
  // kTapTip is 15, so the tag is 115 and the name below has to be Face.15.
  spline.SetPersistentID(
      VORNPersistentID(new VORNPersistentIDNuv(samplebracket::FaceTag(samplebracket::kTapTip))));
  spline.SetName(L"Face.15");
  // The line type and the colour mode are cast from plain numbers, so entries that do not use a
  // named constant are written as well.
  spline.SetLineType(static_cast<VORN_Attribute_Line_Font>(28));
  spline.SetColorInheritanceFlag(static_cast<VORNKvoTopologicalEntityColorInheritanceModeType>(5));
  data->AddUntranslatedEntity(spline);

  VORNKvoTopologicalEntityInspectorData instance;
  instance.SetPersistentID(VORNPersistentID(new VORNKvoPersistentIDInstanceName(
      L"Bolt.2", VORNPersistentID(new VORNPersistentIDNuv(17)))));
  // Only the identifier was set, which covers an entry without name, line or colour values.
  data->AddUntranslatedEntity(instance);
  return data;
}
