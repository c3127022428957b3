/*
 * Replaces the part reader that the base class uses for each reference and adds up the unread
 * counts of those readers.
 */
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAsmDisplay.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXMLDisplay.h>

NUVXmlRestoratorVisuXMLAsmDisplay::NUVXmlRestoratorVisuXMLAsmDisplay(
    VORNDefaultVisualizationAsmExporter* exporter)
    : NUVXmlRestoratorVisuXMLAsm(exporter) {}
NUVXmlRestoratorVisuXMLAsmDisplay::~NUVXmlRestoratorVisuXMLAsmDisplay() = default;

VORNResult NUVXmlRestoratorVisuXMLAsmDisplay::RestorePartVisualization(
    const MOLIDOMElement_var& reference, VORNDefaultVisualizationExporter& visualization) {
  NUVXmlRestoratorVisuXMLDisplay part(&visualization);
  const VORNResult result = part.Restore(reference);
  // Added before the result is looked at, so a reference that is then left out still counts.
  unread_ += part.GetUnreadCount();
  return result;
}
