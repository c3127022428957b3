#pragma once

#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/docinfo/VORNKvoDocumentInformation.h>

// The built-in sample assembly that `kvoxml sample` writes its assembly documents
// from. The product "Bracket assembly" holds:
//
//   Bracket.1  -> Bracket (the machined bracket; coloured, persistent name,
//                 configuration)
//   Bolt.1     -> Bolt (an M8 cap screw in the counterbore, holding Washer.1 -> Washer)
//   Bolt.2     -> Bolt (in the through hole, turned a quarter about Z)
//   Bolt.3     -> Bolt (in the tapped boss; coloured)
//   Fixture.1  -> Fixture (suppressed and hidden, no visualization)
//
// Bracket, Bolt and Fixture are sub-assemblies (the assembly visualization places
// sub-assembly instances), Washer a part. References are made in the order
// Bracket, Bolt, Washer, Fixture and carry the identifiers "PID-<name>"; the
// product carries "PID-Bracket assembly". Every document has information except
// Fixture's. Bracket carries the sample part visualization, Bolt the bolt's. The
// product, Bolt and the instance Bracket.1 carry misc data with property sets.
class SampleAssembly {
 public:
  static VORNKvoInputProductStructure MakeProductStructure();
  // The information of the product's own document.
  static VORNKvoDocumentInformation MakeRootInformation();
  // The first reference of structure named name; empty when there is none.
  static VORNKvoInputPSReference FindReference(const VORNKvoInputProductStructure& structure,
                                               const VORNString& name);
  // Attaches user and BIM property sets to a structure made by MakeProductStructure:
  // on the product, on the sub-assembly Bolt and on the instance Bracket.1 (whose
  // configuration stays).
  static void AddPropertySets(VORNKvoInputProductStructure& structure);
};
