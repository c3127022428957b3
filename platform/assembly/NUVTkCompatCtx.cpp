/*
 * Counts the open frames separately for each thread: construction adds one, destruction removes
 * it.
 */
#include <exception>

#include <kvoxml/platform/assembly/NUVTkCompatCtx.h>
#include <kvoxml/platform/assembly/NUVTkCompatError.h>

namespace {
thread_local int depth = 0;
}

NUVTkCompatCtx::NUVTkCompatCtx() {
  // The test precedes the increment because a throwing constructor runs no destructor; at depth 64
  // the next frame throws and depth stays 64.
  if (depth >= kMaxDepth) throw NUVTkCompatError("the modeler's error frames are nested too deep");
  ++depth;
}

NUVTkCompatCtx::~NUVTkCompatCtx() { --depth; }

void NUVTkCompatCtx::Rethrow() { std::rethrow_exception(std::current_exception()); }

int NUVTkCompatCtx::GetDepth() { return depth; }
