// Compiled by the tests twice: a held mesh must compile, a mesh on the stack must
// not (the holder would delete it when its last use goes).
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMesh.h>

int main() {
#if defined(KVOXML_ON_THE_STACK)
  VORNDefaultVisualizationMesh face;
  VORNVisualizationMeshHandle mesh(&face);
#else
  VORNVisualizationMeshHandle mesh = VORNMakeHeld<VORNDefaultVisualizationMesh>();
#endif
  return mesh->GetUseCount() == 1 ? 0 : 1;
}
