#pragma once

#include <cstdint>

#include <kvoxml/platform/base/KvoxmlExport.h>

// Result codes produced by the library.
enum : std::int32_t {
  VORN_SUCCESS = 0,
  // An incomplete tolerance or datum target.
  VORN_INCOMPLETE = 1,
  // No data: a required element or value is missing; the start value of entry points.
  VORN_NO_DATA = 0x1000001,
  // A file could not be read or written.
  VORN_IO_ERROR = 0x1000002,
  // A file is not a complete, well-formed XML document.
  VORN_NOT_XML = 0x1000003,
  // Memory ran out while a document was read, built or written; nothing was
  // written and what was being read is incomplete.
  VORN_NO_MEMORY = 0x1000004,
  // A reader was handed no exporter to fill.
  VORN_NO_EXPORTER = 0x1000008,
  // A null argument, object, iterator or array.
  VORN_NULL_ARGUMENT = 0x100000b,
};

// The result of every operation: a 32-bit code, 0 for success.
//
// Two folds combine results. `&=` folds the attributes and single children of an
// element into the element's result; `|=` folds the items of a list into the list
// owner's result. Both keep a failure: a success folded into a success stays a
// success, and once a result has failed it keeps its first failure code.
class VORNResult {
 public:
  constexpr VORNResult() = default;
  constexpr VORNResult(std::int32_t code) : code_(code) {}  // NOLINT: codes convert implicitly

  // The meaning of code in a few words ("null argument"), the text messages and
  // the user's guide give for it; null for a code the library does not produce.
  KVOXML_EXPORT static const char* GetCodeText(std::int32_t code);
  // Every code the library produces, success first.
  static constexpr std::int32_t kCodes[] = {VORN_SUCCESS,     VORN_INCOMPLETE,   VORN_NO_DATA,
                                            VORN_IO_ERROR,    VORN_NOT_XML,      VORN_NO_MEMORY,
                                            VORN_NO_EXPORTER, VORN_NULL_ARGUMENT};

  constexpr bool IsSuccess() const { return code_ == VORN_SUCCESS; }
  constexpr bool IsFailure() const { return code_ != VORN_SUCCESS; }
  constexpr std::int32_t GetCode() const { return code_; }
  constexpr operator long() const { return code_; }  // NOLINT: the C entry points return a long

  constexpr VORNResult& operator=(std::int32_t code) {
    code_ = code;
    return *this;
  }
  constexpr bool operator==(VORNResult other) const { return code_ == other.code_; }
  constexpr bool operator!=(VORNResult other) const { return code_ != other.code_; }
  constexpr bool operator==(std::int32_t code) const { return code_ == code; }
  constexpr bool operator!=(std::int32_t code) const { return code_ != code; }

  constexpr VORNResult& operator&=(VORNResult other) {
    if (code_ == VORN_SUCCESS) code_ = other.code_;
    return *this;
  }
  constexpr VORNResult& operator|=(VORNResult other) {
    if (code_ == VORN_SUCCESS) code_ = other.code_;
    return *this;
  }

 private:
  std::int32_t code_ = VORN_SUCCESS;
};
