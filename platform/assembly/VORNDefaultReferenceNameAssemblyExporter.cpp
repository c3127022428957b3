/*
 * Stores what a reader hands over between BeginRestore and EndRestore. Each setter replaces its
 * whole list and does not check restoring_, so a call outside that span still takes effect.
 */
#include <kvoxml/platform/assembly/VORNDefaultReferenceNameAssemblyExporter.h>

VORNDefaultReferenceNameAssemblyExporter::~VORNDefaultReferenceNameAssemblyExporter() = default;

VORNResult VORNDefaultReferenceNameAssemblyExporter::BeginRestore(
    const VORNString& mainElementName) {
  mainElementName_ = mainElementName;
  restoring_ = true;
  // Without clearing, a restoration that skips a setter would still show the previous document's
  // list.
  names_.Clear();
  groups_.Clear();
  instances_.Clear();
  return VORN_SUCCESS;
}

VORNResult VORNDefaultReferenceNameAssemblyExporter::SetAsmReferenceNames(const NameList& names) {
  names_ = names;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultReferenceNameAssemblyExporter::SetAsmReferenceInstances(
    const ReferenceGroups& groups) {
  groups_ = groups;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultReferenceNameAssemblyExporter::SetAsmInstances(
    const InstanceList& instances) {
  instances_ = instances;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultReferenceNameAssemblyExporter::EndRestore() {
  // Only the flag changes; the lists stay readable until the next BeginRestore.
  restoring_ = false;
  return VORN_SUCCESS;
}
