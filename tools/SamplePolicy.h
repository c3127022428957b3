#pragma once

#include <kvoxml/platform/policy/VORNKvoPolicyExchange.h>

// The built-in translation policy that `kvoxml sample` writes.
class SamplePolicy {
 public:
  // A named policy with three options: one whose parameter nests a class parameter
  // holding a class function with its own parameters (four levels), with a full
  // status; one with flat parameters and a partial status; one with nothing.
  static VORNKvoPolicyExchange MakePolicy();
};
