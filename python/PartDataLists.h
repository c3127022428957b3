#pragma once

#include <pybind11/pybind11.h>

class VORNKvoMappingDataImpl;
class VORNKvoMiscDataImpl;
class VORNKvoPMIDataImpl;
class VORNPersistentID;

// The part data of an import result as Python lists of dicts, in the order the
// containers hold them. Called with the GIL held; the containers stay the caller's.
namespace partdata {

// One dict per annotation of every view of every set: kind (the element name),
// name, identifier, hidden, set, view, values (the kind's own values) and linked
// (the linked model elements, each {"identifier", "source"}).
pybind11::list Annotations(const VORNKvoPMIDataImpl& pmi);

// One dict per material: name, part_level, each property present as
// {"value", "unit", "system"}, and linked as for annotations.
pybind11::list Materials(const VORNKvoMiscDataImpl& misc);

// One dict per pair: target (identifier of the translated model) and original.
pybind11::list Mapping(const VORNKvoMappingDataImpl& mapping);

// An identifier as {"type", "value", "description"}, None when empty. value is an
// int, a text, (part, class, identifier) or {"name", "identifier"} for an instance.
pybind11::object Identifier(const VORNPersistentID& id);

}  // namespace partdata
