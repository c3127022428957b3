#pragma once

#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>

// The modeler's error frame: modeler operations that may raise MOLError run while
// one lives. Frames nest up to kMaxDepth on a thread; entering one more raises
// NUVTkCompatError from the constructor.
//
//   try {
//     NUVTkCompatCtx frame;
//     try { ...modeler calls... } catch (const MOLError&) { frame.Flush(); }
//   } catch (...) { NUVTkCompatCtx::Rethrow(); }
class KVOXML_EXPORT NUVTkCompatCtx {
 public:
  static constexpr int kMaxDepth = 64;

  NUVTkCompatCtx();
  ~NUVTkCompatCtx();
  NUVTkCompatCtx(const NUVTkCompatCtx&) = delete;
  NUVTkCompatCtx& operator=(const NUVTkCompatCtx&) = delete;

  // Discards the error the frame caught, so that the work can go on.
  void Flush() { ++flushed_; }
  // The number of errors discarded in this frame.
  int GetFlushedCount() const { return flushed_; }

  // Raises again the error being handled, for the frame's caller. Call it only in
  // a handler.
  [[noreturn]] static void Rethrow();
  // The number of frames open on this thread.
  static int GetDepth();

 private:
  int flushed_ = 0;
};
