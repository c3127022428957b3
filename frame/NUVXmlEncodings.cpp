#include <algorithm>

#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/frame/NUVXmlLimits.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>

VORNResult NUVXmlEncodings::AddComponents(const NUVXmlGeneratorA& g,
                                          const MOLIDOMElement_var& parent, const char* name,
                                          const char* const* names, int n, const double* values) {
  MOLIDOMElement_var element;
  VORNResult result = g.AddNode(parent, name, element);
  if (result.IsFailure()) return result;
  for (int i = 0; i < n; ++i) result &= g.AddDoubleAttribute(element, names[i], values[i]);
  return result;
}

VORNResult NUVXmlEncodings::AddTransformNode(const NUVXmlGeneratorA& g,
                                             const MOLIDOMElement_var& element, double x, double y,
                                             double z) {
  VORNResult result = g.AddDoubleAttribute(element, "X", x);
  result &= g.AddDoubleAttribute(element, "Y", y);
  result &= g.AddDoubleAttribute(element, "Z", z);
  return result;
}

VORNResult NUVXmlEncodings::ReadComponentsFilled(const NUVXmlRestoratorA& r,
                                                 const MOLIDOMElement_var& parent, const char* name,
                                                 const char* const* names, int n, double* out) {
  MOLIDOMElement_var element;
  if (!r.GetNode(parent, name, element)) return VORN_NO_DATA;
  bool complete = true;
  for (int i = 0; i < n; ++i) {
    double value = 0;
    if (r.GetNodeAttribute(element, names[i], value)) {
      out[i] = value;
    } else {
      complete = false;
    }
  }
  return complete ? VORN_SUCCESS : VORN_NO_DATA;
}

VORNResult NUVXmlEncodings::GetCoord3DComplete(const NUVXmlRestoratorA& r,
                                               const MOLIDOMElement_var& element,
                                               const char* const* names, float* out) {
  if (!out || !names) return VORN_NULL_ARGUMENT;
  float values[3];
  for (int i = 0; i < 3; ++i) {
    if (!r.GetNodeAttribute(element, names[i], values[i])) return VORN_NO_DATA;
  }
  std::copy(values, values + 3, out);
  return VORN_SUCCESS;
}

VORNResult NUVXmlEncodings::GetCoord3DComplete(const NUVXmlRestoratorA& r,
                                               const MOLIDOMElement_var& parent, const char* name,
                                               float* out) {
  MOLIDOMElement_var element;
  if (!r.GetNode(parent, name, element)) return VORN_NO_DATA;
  return GetCoord3DComplete(r, element, kXYZ, out);
}

VORNResult NUVXmlEncodings::GetPlaneComplete(const NUVXmlRestoratorA& r,
                                             const MOLIDOMElement_var& parent, const char* name,
                                             float* origin, float* u, float* v) {
  if (!origin || !u || !v) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  if (!r.GetNode(parent, name, element)) return VORN_NO_DATA;
  VORNResult result = GetCoord3DComplete(r, element, kPlaneParts[0], origin);
  result &= GetCoord3DComplete(r, element, kPlaneParts[1], u);
  result &= GetCoord3DComplete(r, element, kPlaneParts[2], v);
  return result;
}

VORNResult NUVXmlEncodings::GetTransformNode(const NUVXmlRestoratorA& r,
                                             const MOLIDOMElement_var& element, float& x, float& y,
                                             float& z) {
  bool complete = r.GetNodeAttribute(element, "X", x);
  complete = r.GetNodeAttribute(element, "Y", y) && complete;
  complete = r.GetNodeAttribute(element, "Z", z) && complete;
  return complete ? VORN_SUCCESS : VORN_NO_DATA;
}

int NUVXmlEncodings::BoundPresize(int, int children) { return std::max(children, 0); }

int NUVXmlEncodings::PresizeCount(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& list,
                                  const char* countName, const char* childName, VORNResult* claim) {
  if (list.IsNull()) return 0;
  const int children = NUVXmlChildIterator(list, childName).GetAllChildrenCount();
  int count = -1;
  if (!r.GetNodeAttribute(list, countName, count)) count = -1;
  if (claim && ClaimsMore(count, children)) *claim &= VORNResult(VORN_NO_DATA);
  return BoundPresize(count, children);
}
