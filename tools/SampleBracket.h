#pragma once

// The one model every sample document describes: a machined bracket, a steel plate
// of 80 x 50 x 10 mm with a 3 mm chamfer along its left top edge, a through hole
// of 8.5 mm, a counterbored hole (9 mm through, 15 mm counterbore 5 mm deep) and a
// boss of 20 mm rising 15 mm, tapped M8 20 mm deep. Z is up, millimetres.
//
// Its model faces are numbered 1 to kFaceCount; face n is "Face.n" in the
// visualization and in the source model, and the translation's tag 100 + n.
// Edges likewise: "Edge.n", tag 200 + n. The body is "Body.1", tag 100.
namespace samplebracket {

// The source model the translation read: the file the document information names,
// and the description of every source identifier the documents carry.
constexpr const char* kSourceModel = "bracket.prt";
constexpr const wchar_t* kSourceFileName = L"bracket.prt";

constexpr double kLength = 80, kWidth = 50, kThickness = 10, kChamfer = 3;
constexpr double kCentreY = 25;

constexpr double kThroughX = 15, kThroughDiameter = 8.5;
constexpr double kCounterboreX = 40, kCounterboreHoleDiameter = 9, kCounterboreDiameter = 15,
                 kCounterboreDepth = 5;
constexpr double kBossX = 65, kBossDiameter = 20, kBossHeight = 15;
constexpr double kTapDiameter = 6.8, kThreadDiameter = 8, kThreadPitch = 1.25, kThreadDepth = 20;

// The model faces.
enum Face : int {
  kBottom = 1,
  kTop,
  kFront,
  kBack,
  kRight,
  kLeft,
  kChamferFace,
  kThroughBore,
  kCounterboreBore,
  kCounterboreWall,
  kCounterboreFloor,
  kBossWall,
  kBossTop,
  kTapBore,
  kTapTip,
  kFaceCount = kTapTip
};

// The model edges with a wire of their own.
enum Edge : int {
  kThroughTopRim = 1,
  kThroughBottomRim,
  kCounterboreRim,
  kCounterboreHoleRim,
  kBossBaseRim,
  kBossTopRim,
  kTapRim,
  kChamferTopEdge,
  kChamferBottomEdge,
  kOutline,
  kEdgeCount = kOutline
};

constexpr unsigned int FaceTag(int face) { return 100u + static_cast<unsigned int>(face); }
constexpr unsigned int EdgeTag(int edge) { return 200u + static_cast<unsigned int>(edge); }
constexpr unsigned int kBodyTag = 100;

}  // namespace samplebracket
