#pragma once

#include <kvoxml/frame/NUVXmlGate.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

// The identifier element, the one encoding of a VORNPersistentID in every
// document, its writer beside its reader.
//
// Part form: an element with "Description" and one value attribute by kind ("UInt"
// for 32-bit tags, written as int; "ULongLong"; "String" for both text kinds;
// "Undefined", empty, for any other kind). Instance form (kind 5): an element with
// "Instance" holding one child of the same name for the nested identifier. Both the
// writer and the reader walk the nesting in a loop, so that an identifier nested
// arbitrarily deep cannot exhaust the stack.
class KVOXML_EXPORT NUVXmlIdentifierElement {
 public:
  // The element names of the modeler's and the source model's identifiers.
  static constexpr const char* kModeler = "PersistentID";
  static constexpr const char* kOriginal = "OriginalID";

  // Writes id as a child name of parent: kind 0 writes nothing and succeeds, kind 5
  // the instance form, every other kind the part form. The elements carry no level;
  // every attribute is written at level of gate (the visualization writes
  // identifiers at level 0).
  static VORNResult Add(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                        const char* name, const VORNPersistentID& id, const NUVXmlGate& gate,
                        int level);
  // Every attribute written: the documents without generation modes.
  static VORNResult Add(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                        const char* name, const VORNPersistentID& id);
  // The part form alone: kinds 0 and 5 write nothing and succeed.
  static VORNResult AddPart(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                            const char* name, const VORNPersistentID& id,
                            const NUVXmlGate& gate = NUVXmlGate(), int level = 0);
  // The instance form alone: an identifier without an instance name writes nothing
  // and succeeds. A nested level that cannot be written ends the nesting there.
  static VORNResult AddInstance(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                                const char* name, const VORNPersistentID& id,
                                const NUVXmlGate& gate = NUVXmlGate(), int level = 0);

  // Reads element itself, named name, in the part or the instance form. False, id
  // unchanged, when a part-form element is unreadable. An instance element always
  // stores its identifier: its nested levels as far as they go, below them the
  // empty identifier; false then unless the innermost part form was read. Reading
  // stops below NUVXmlLimits::kMaxNestingDepth levels.
  static bool Get(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element, const char* name,
                  VORNPersistentID& id);
  // Reads element in the part form only. Tests in order: "UInt" (true only with the
  // description "NUV PersistentTag"), "ULongLong", "String", then "Part", "Class"
  // and "Identifier" together. False, id unchanged, otherwise.
  static bool GetPart(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element,
                      VORNPersistentID& id);

 private:
  // The two forms with the gate's answer for the level taken once.
  static VORNResult AddPartForm(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                                const char* name, const VORNPersistentID& id, bool attributes);
  static VORNResult AddInstanceForm(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                                    const char* name, const VORNPersistentID& id, bool attributes);
};
