#pragma once

// The layout enumerations of an in-memory texture image. The numbers are stored
// in the model and name the texts written into documents; a value without an
// enumerator here may still be stored, and the writer writes nothing for it.
class VORNVisualizationTextureInMemoryImage {
 public:
  enum VORNVisualizationTextureInMemoryImagePixelFormat : int {
    kPixelFormatUndefined = 0,
    kPixelFormatRGB = 1,
    kPixelFormatRGBA = 2,
    kPixelFormatLum = 3,
    kPixelFormatLumA = 4,
    kPixelFormatStencil = 5,
    // Written with the same text as kPixelFormatLumA.
    kPixelFormatLumAAlternate = 6,
    kPixelFormatRed = 7,
    kPixelFormatGreen = 8,
    kPixelFormatBlue = 9,
    kPixelFormatAlpha = 10,
    kPixelFormatBGR = 11,
    kPixelFormatDepthStencil = 13,
  };
  enum VORNVisualizationTextureInMemoryImagePixelDataType : int {
    kPixelDataTypeUndefined = 0,
    kPixelDataTypeInt8 = 1,
    kPixelDataTypeFloat32 = 2,
    kPixelDataTypeUInt8 = 3,
    kPixelDataTypeUInt8SingleBits = 4,
    kPixelDataTypeUInt16 = 5,
    kPixelDataTypeInt16 = 6,
    kPixelDataTypeUInt32 = 7,
    kPixelDataTypeFloat16 = 9,
  };
  enum VORNVisualizationTextureInMemoryImageDimension : int {
    kDimensionOne = 1,
    kDimensionTwo = 2,
    kDimensionThree = 3,
  };
  enum VORNVisualizationTextureInMemoryImageRowAlignment : int {
    kRowAlignmentOne = 1,
    kRowAlignmentTwo = 2,
    kRowAlignmentFour = 4,
    kRowAlignmentEight = 8,
  };
};
