#pragma once

#include <kvoxml/platform/base/VORNUnit.h>

// Units of measure of the base library. The numbers are stored by the data model
// and must not be changed; VORNUnitUtils names them.

// The system of units a compound unit belongs to.
enum class VORNUnitSystem : int {
  kUndefined = 0,
  kSI = 1,
  kCGS = 2,
  kMMNS = 3,
  kFootPoundSecond = 4,
  kInchPoundSecond = 5,
};

enum class VORNMassUnit : int {
  kUndefined = 0,
  kKilogram = 1,
  kGram = 2,
  kMilligram = 3,
  kTonne = 4,
  kPound = 5,
  kOunce = 6,
  kSlug = 7,
};

enum class VORNTimeUnit : int {
  kUndefined = 0,
  kSecond = 1,
  kMillisecond = 2,
  kMinute = 3,
  kHour = 4,
  kDay = 5,
};

enum class VORNTemperatureUnit : int {
  kUndefined = 0,
  kKelvin = 1,
  kCelsius = 2,
  kFahrenheit = 3,
  kRankine = 4,
};
