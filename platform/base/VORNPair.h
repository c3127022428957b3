/*
 * Default construction value-initializes both members, so a pair of numbers starts as zeros.
 */
#pragma once

#include <utility>

// Two values held together.
template <typename A, typename B>
struct VORNPair {
  VORNPair() = default;
  VORNPair(A a, B b) : first(std::move(a)), second(std::move(b)) {}
  A first{};
  B second{};
};
