#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// The polyline indices of an edge into its points, with their line type.
class KVOXML_EXPORT VORNDefaultVisualizationLineDefinitionArray : public VORNUseCounted {
 public:
  // Line types; the numbers are stored in documents.
  enum LineType : int { kUnknown = 0, kLineStrip = 1, kLineLoop = 2, kLineLoopFilled = 3 };

  VORNDefaultVisualizationLineDefinitionArray() = default;

  // Copies count indices; a null pointer with a count above 0 is refused. The
  // writer needs at least one index: an edge without fails the whole document
  // with VORN_NULL_ARGUMENT.
  VORNResult SetLineDefinitionData(int format, const int* indices, int count) {
    if (count < 0 || (count > 0 && !indices)) return VORN_NULL_ARGUMENT;
    format_ = format;
    indices_.assign(indices, indices + count);
    return VORN_SUCCESS;
  }

  int GetFormat() const { return format_; }
  int GetIndexCount() const { return static_cast<int>(indices_.size()); }
  // The indices, owned by the array; null when there are none.
  const int* GetIndices() const { return indices_.empty() ? nullptr : indices_.data(); }

 protected:
  ~VORNDefaultVisualizationLineDefinitionArray() override = default;

 private:
  int format_ = kUnknown;
  std::vector<int> indices_;
};

using VORNVisualizationLineDefinitionArrayHandle =
    VORNUseCountedHolder<VORNDefaultVisualizationLineDefinitionArray>;
