#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/pmi/NUVPMITypes.h>
#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationData.h>
#include <kvoxml/platform/pmi/VORNKvoPMILeaderData.h>

// Sets how an annotation is displayed: its position and its leaders. Built on an
// annotation that must outlive it; it owns nothing.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIAnnotationDisplay {
 public:
  explicit VORNKvoPMIAnnotationDisplay(VORNKvoPMIAnnotationData& annotation)
      : annotation_(annotation) {}

  // origin holds u and v.
  void SetPositioning(const float* origin, NUVPMIOrientation orientation, float angle,
                      float depth) {
    annotation_.SetPositioning(origin, orientation, angle, depth);
  }
  // A reservation for count leaders.
  void SetLeaderCount(int count) { annotation_.SetLeaderCount(count); }
  // A fresh leader appended to the annotation's leaders, on every call; the index
  // is not used. The annotation owns it.
  VORNKvoPMILeaderData& GetNewLeader(int /*index*/) { return annotation_.AddLeader(); }

 private:
  VORNKvoPMIAnnotationData& annotation_;
};
