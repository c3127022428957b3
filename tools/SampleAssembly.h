#pragma once

#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/docinfo/VORNKvoDocumentInformation.h>

// The built-in sample assembly that `kvoxml sample` writes its assembly documents
// from. The product "Pump" holds:
//
//   Housing.1  -> Housing (part; coloured, persistent name, configuration)
//   Drive.1    -> Drive (sub-assembly: Motor.1 -> Motor, Bolt.1 and Bolt.2 -> Bolt)
//   Drive.2    -> Drive (turned a quarter about Z, shifted; suppressed)
//   Frame.1    -> Frame (sub-assembly: Rail.1 -> Rail, Drive.3 -> Drive)
//
// so the sub-assembly Drive is placed three times, once inside another
// sub-assembly, and the part Bolt twice. References are made in the order
// Housing, Drive, Motor, Bolt, Frame, Rail and carry the identifiers "PID-<name>";
// the product carries "PID-Pump". Every document has information except Frame's.
// The parts have their own visualizations: Housing the sample part visualization,
// Motor, Bolt and Rail one triangle each. The product, Drive and the instance
// Housing.1 carry misc data with property sets.
class SampleAssembly {
 public:
  static VORNKvoInputProductStructure MakeProductStructure();
  // The information of the product's own document.
  static VORNKvoDocumentInformation MakeRootInformation();
  // The first reference of structure named name; empty when there is none.
  static VORNKvoInputPSReference FindReference(const VORNKvoInputProductStructure& structure,
                                               const VORNString& name);
  // Attaches user and BIM property sets to a structure made by MakeProductStructure:
  // on the product, on the sub-assembly Drive and on the instance Housing.1 (whose
  // configuration stays).
  static void AddPropertySets(VORNKvoInputProductStructure& structure);
};
