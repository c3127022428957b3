#pragma once

#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAsm.h>
#include <kvoxml/platform/base/KvoxmlExport.h>

// Reads the references of an assembly visualization document as
// NUVXmlRestoratorVisuXMLAsm does, each reference's part visualization with
// NUVXmlRestoratorVisuXMLDisplay: the references' scene nodes also carry their
// placements and visual materials, their faces their edge-loop polygons and their
// annotations their filled areas. A reader serves one Restore.
class KVOXML_EXPORT NUVXmlRestoratorVisuXMLAsmDisplay : public NUVXmlRestoratorVisuXMLAsm {
 public:
  // The exporter is not owned and may be null, as for NUVXmlRestoratorVisuXMLAsm.
  explicit NUVXmlRestoratorVisuXMLAsmDisplay(VORNDefaultVisualizationAsmExporter* exporter);
  ~NUVXmlRestoratorVisuXMLAsmDisplay() override;

  // The sum of NUVXmlRestoratorVisuXMLDisplay::GetUnreadCount over the references
  // read.
  int GetUnreadCount() const { return unread_; }

 protected:
  VORNResult RestorePartVisualization(const MOLIDOMElement_var& reference,
                                      VORNDefaultVisualizationExporter& visualization) override;

 private:
  int unread_ = 0;
};
