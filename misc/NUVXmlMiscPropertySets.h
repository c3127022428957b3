#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/misc/VORNKvoMiscBimPropertiesData.h>
#include <kvoxml/platform/misc/VORNKvoMiscNoteParametersData.h>
#include <kvoxml/platform/misc/VORNKvoMiscUserPropertiesData.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>

// Writers of one property set, shared by the part and the assembly misc generators.
// Each writes one set element under container: "Properties" for user and BIM
// property sets, "NoteParameters" for a note-parameter set, with attribute "Name",
// one child per property and then "Count". A property element that cannot be
// created still has its attributes attempted; its failure reaches the set's result
// with |= and it is counted all the same. A set element that cannot be created
// stops the set and its failure is returned.
class KVOXML_EXPORT NUVXmlMiscPropertySets {
 public:
  // "Property" children with "Name", "Type", "Value".
  static VORNResult AddUserProperties(const NUVXmlGeneratorA& generator,
                                      const MOLIDOMElement_var& container,
                                      const VORNKvoMiscUserPropertiesData& set);
  // "Property" children with "Name", "Type", "Value", "ValueType", "Unit".
  static VORNResult AddBimProperties(const NUVXmlGeneratorA& generator,
                                     const MOLIDOMElement_var& container,
                                     const VORNKvoMiscBimPropertiesData& set);
  // "NoteParameter" children with "Name", "Type", "Value".
  static VORNResult AddNoteParameters(const NUVXmlGeneratorA& generator,
                                      const MOLIDOMElement_var& container,
                                      const VORNKvoMiscNoteParametersData& set);
};
