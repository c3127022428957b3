#pragma once

#include <cstddef>
#include <functional>

#include <kvoxml/platform/base/KvoxmlExport.h>

// Runs numbered jobs of one read on a few threads: the parts of a long list, or
// runs of annotations that name no other.
class KVOXML_EXPORT NUVXmlJobs {
 public:
  // Runs job(0) to job(count - 1) on up to threads threads, the calling one among
  // them, each job once, in no set order; once a job returned false no other
  // starts, and false is returned. Where no thread can be started, the ones that
  // were and the calling one do the work. job must not throw.
  static bool Run(std::size_t count, int threads, const std::function<bool(std::size_t)>& job);
};
