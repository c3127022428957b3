#pragma once

// Whether a visualization's data is its own or shared with other visualizations
// (as the references of an assembly may share one part's). The numbers are
// handed between components, so they must not change.
enum VORNVisualizationDataSharing : int {
  VORN_VIS_DATA_NOT_SHARED = 0,
  VORN_VIS_DATA_SHARED = 1,
};
