#pragma once

// How an entity takes its colour. Other values may be held (the enumeration has a
// fixed underlying type) and are written as an unknown mode.
enum VORNKvoTopologicalEntityColorInheritanceModeType : int {
  // No mode: nothing is written for it.
  VORNKvoColorInheritanceMode_None = 0,
  // The colour of the instance the entity is placed in.
  VORNKvoColorInheritanceMode_FromInstance = 1,
  // Always the entity's own colour.
  VORNKvoColorInheritanceMode_AlwaysOwn = 2,
};
