#pragma once

// The enumerations of how a texture is applied. The numbers are stored in the
// model and name the texts written into documents; a value without an
// enumerator here may still be stored, and the writer writes nothing for it.
class VORNVisualizationTexture {
 public:
  enum VORNVisualizationTextureMethod : int {
    kMethodUndefined = 0,
    kMethodDecal = 1,
    kMethodModulate = 2,
    kMethodAdd = 3,
    kMethodReplace = 4,
  };
  enum VORNVisualizationTextureWrapMode : int {
    kWrapUndefined = 0,
    kWrapRepeat = 1,
    kWrapClamp = 2,
    kWrapBorder = 3,
    kWrapEdge = 4,
    kWrapMirror = 5,
  };
  enum VORNVisualizationTextureMappingMode : int {
    kMappingUndefined = 0,
    kMappingUV = 1,
    kMappingPlanar = 2,
    kMappingSpherical = 3,
    kMappingCylindrical = 4,
    kMappingEnvironmentSpherical = 5,
    kMappingEnvironmentCubic = 6,
  };
  enum VORNVisualizationTextureFilter : int {
    kFilterUndefined = 0,
    kFilterNearest = 1,
    kFilterLinear = 2,
    kFilterNearestMipmapNearest = 3,
    kFilterNearestMipmapLinear = 4,
    kFilterLinearMipmapNearest = 5,
    kFilterLinearMipmapLinear = 6,
  };
};
