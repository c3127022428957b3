// The readers of NUVXmlRestoratorVisuXML for views, captures and the PMI branch
// of the scene graph. The view, capture and visual PMI objects of the model do
// not carry what the document holds for them yet, so these readers restore
// nothing: the exporter's views and captures are left as they were, and the PMI
// group is left out of the restored scene graph.
#include "visualization/NUVXmlRestoratorVisuXML.h"

VORNResult NUVXmlRestoratorVisuXML::RestoreViews(const MOLIDOMElement_var&) {
  return exporter_ ? VORNResult(VORN_SUCCESS) : VORNResult(VORN_NO_EXPORTER);
}

VORNResult NUVXmlRestoratorVisuXML::RestoreCaptures(const MOLIDOMElement_var&) {
  return exporter_ ? VORNResult(VORN_SUCCESS) : VORNResult(VORN_NO_EXPORTER);
}

VORNResult NUVXmlRestoratorVisuXML::RestorePMI(const MOLIDOMElement_var&, NodeHandle&) {
  return VORN_SUCCESS;
}
