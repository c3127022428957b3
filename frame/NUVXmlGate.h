#pragma once

// Which write levels a generator admits. A generator with generation modes (the
// visualization writers) gives every attribute and several elements a write level,
// and its mode decides which levels appear: modes 1 and 3 write every level, mode
// 0 levels 0 and 2, mode 2 level 2 only, any other mode nothing. Documents
// without generation modes use the default gate, which admits every level, so that
// one encoding serves both.
class NUVXmlGate {
 public:
  // The level of items every mode writes (list elements that carry no level).
  static constexpr int kNoLevel = -1;

  // Admits every level.
  constexpr NUVXmlGate() = default;
  constexpr explicit NUVXmlGate(int mode) : mode_(mode) {}

  // The rule itself; the generation mode is written into no document, but which
  // items a mode writes is what readers of older documents rely on.
  static constexpr bool Admits(int mode, int level) {
    if (level == kNoLevel) return true;
    switch (mode) {
      case 0:
        return level == 0 || level == 2;
      case 1:
      case 3:
        return true;
      case 2:
        return level == 2;
      default:
        return false;
    }
  }
  constexpr bool Admits(int level) const { return Admits(mode_, level); }
  constexpr int GetMode() const { return mode_; }

 private:
  int mode_ = 3;
};
