/*
 * Writes coordinates, colours and their attributes through a generator and reads them back through
 * a restorator, with the templates of the header as callers for the typed forms. Writers go on
 * after a failed attribute and fold each result into one. Readers differ in what they leave behind
 * when a component is missing: the filled ones keep whatever was read, the complete ones store a
 * triple whole or not at all. ReportFrame is meant to follow a failed frame read, and PresizeCount
 * gives the size for a list before its items are read. Nothing is kept between calls.
 */
#include <algorithm>
#include <string>

#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/frame/NUVXmlLimits.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>

VORNResult NUVXmlEncodings::AddComponents(const NUVXmlGeneratorA& g,
                                          const MOLIDOMElement_var& parent, const char* name,
                                          const char* const* names, int n, const double* values,
                                          bool writeComponents) {
  MOLIDOMElement_var element;
  VORNResult result = g.AddNode(parent, name, element);
  // Without an element there is nothing to hang the components on. When the gate refuses the
  // level, the bare element stays: with mode 0 and level 1, AddCoord3D passes false here and no X,
  // Y or Z is written.
  if (result.IsFailure() || !writeComponents) return result;
  // The attributes are written here rather than through AddAttributes: this is the
  // path of every coordinate of every document.
  for (int i = 0; i < n; ++i) result &= g.AddDoubleAttribute(element, names[i], values[i]);
  return result;
}

VORNResult NUVXmlEncodings::AddAttributes(const NUVXmlGeneratorA& g,
                                          const MOLIDOMElement_var& element,
                                          const char* const* names, int n, const double* values) {
  VORNResult result;
  // A failed attribute does not end the loop, so the components after it are still tried.
  for (int i = 0; i < n; ++i) result &= g.AddDoubleAttribute(element, names[i], values[i]);
  return result;
}

VORNResult NUVXmlEncodings::AddTransformNode(const NUVXmlGeneratorA& g,
                                             const MOLIDOMElement_var& element, double x, double y,
                                             double z, const NUVXmlGate& gate, int level) {
  // A refused level counts as success, so the result does not tell a caller whether anything was
  // written: mode 2 with level 0 ends here.
  if (!gate.Admits(level)) return VORN_SUCCESS;
  const double values[3] = {x, y, z};
  return AddAttributes(g, element, kXYZ, 3, values);
}

namespace {

using IntWriter = VORNResult (NUVXmlGeneratorA::*)(const MOLIDOMElement_var&, const char*,
                                                   int) const;

// The member pointer lets AddColor and SetColor share one loop, differing only in whether the
// generator appends or replaces. names and values must both hold n entries in the same order.
VORNResult WriteInts(const NUVXmlGeneratorA& g, IntWriter write, const MOLIDOMElement_var& element,
                     const char* const* names, const unsigned short* values, int n) {
  VORNResult result;
  for (int i = 0; i < n; ++i) result &= (g.*write)(element, names[i], values[i]);
  return result;
}

}  // namespace

VORNResult NUVXmlEncodings::AddColor(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& element,
                                     unsigned short red, unsigned short green, unsigned short blue,
                                     const NUVXmlGate& gate, int level) {
  if (!gate.Admits(level)) return VORN_SUCCESS;
  const unsigned short values[3] = {red, green, blue};
  return WriteInts(g, &NUVXmlGeneratorA::AddIntAttribute, element, kColor, values, 3);
}

VORNResult NUVXmlEncodings::SetColor(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& element,
                                     unsigned short red, unsigned short green, unsigned short blue,
                                     const NUVXmlGate& gate, int level) {
  if (!gate.Admits(level)) return VORN_SUCCESS;
  const unsigned short values[3] = {red, green, blue};
  return WriteInts(g, &NUVXmlGeneratorA::SetIntAttribute, element, kColor, values, 3);
}

VORNResult NUVXmlEncodings::AddAlpha(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& element,
                                     unsigned short alpha, const NUVXmlGate& gate, int level) {
  if (!gate.Admits(level)) return VORN_SUCCESS;
  return g.AddIntAttribute(element, "Alpha", alpha);
}

VORNResult NUVXmlEncodings::SetAlpha(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& element,
                                     unsigned short alpha, const NUVXmlGate& gate, int level) {
  if (!gate.Admits(level)) return VORN_SUCCESS;
  return g.SetIntAttribute(element, "Alpha", alpha);
}

// A missing component leaves its slot in out alone; the zeros callers see come from ReadFilled,
// which clears its buffer first. With X = 1 and Z = 3 but no Y, the caller gets 1, 0, 3 and
// VORN_NO_DATA.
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
  // Collected locally so that a triple whose last component is missing does not leave the first
  // two in out.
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
  // The look-up comes before the check of out, so a missing element gives VORN_NO_DATA even when
  // out is null.
  if (!r.GetNode(parent, name, element)) return VORN_NO_DATA;
  return GetCoord3DComplete(r, element, kXYZ, out);
}

VORNResult NUVXmlEncodings::ReadPartsComplete(const NUVXmlRestoratorA& r,
                                              const MOLIDOMElement_var& parent, const char* name,
                                              const char* const* partNames, float* const* parts,
                                              int n) {
  // All pointers are checked before anything is read, so a null one means no part has been stored.
  for (int i = 0; i < n; ++i) {
    if (!parts[i]) return VORN_NULL_ARGUMENT;
  }
  MOLIDOMElement_var element;
  if (!r.GetNode(parent, name, element)) return VORN_NO_DATA;
  VORNResult result = GetCoord3DComplete(r, element, partNames[0], parts[0]);
  // Completeness holds for each part, not for the frame: if UVector lacks its Z, the origin and
  // the V vector are still stored while u keeps its old values. Callers must therefore go by the
  // result before using any part.
  for (int i = 1; i < n; ++i) result &= GetCoord3DComplete(r, element, partNames[i], parts[i]);
  return result;
}

VORNResult NUVXmlEncodings::GetPlaneComplete(const NUVXmlRestoratorA& r,
                                             const MOLIDOMElement_var& parent, const char* name,
                                             float* origin, float* u, float* v) {
  float* const parts[] = {origin, u, v};
  return ReadPartsComplete(r, parent, name, kPlaneParts, parts, 3);
}

VORNResult NUVXmlEncodings::GetOrientationComplete(const NUVXmlRestoratorA& r,
                                                   const MOLIDOMElement_var& parent,
                                                   const char* name, float* eye, float* target,
                                                   float* up) {
  float* const parts[] = {eye, target, up};
  return ReadPartsComplete(r, parent, name, kOrientationParts, parts, 3);
}

VORNResult NUVXmlEncodings::ReportFrame(const NUVXmlRestoratorA& r,
                                        const MOLIDOMElement_var& parent, const char* name,
                                        const char* const* partNames, int n,
                                        NUVXmlRestoratorA::Holds holds, VORNResult code) {
  // Without diagnostics, or with a code that is no failure, the second reading of the element is
  // skipped.
  if (!r.GetDiagnostics() || !code.IsFailure()) return code;
  MOLIDOMElement_var element;
  if (!r.GetNode(parent, name, element)) {
    return r.Report(parent, code, std::string(parent.GetName()) + " has no " + name);
  }
  for (int i = 0; i < n; ++i) {
    MOLIDOMElement_var part;
    bool reads = r.GetNode(element, partNames[i], part);
    // A missing part skips this loop, and the first component that does not read ends it.
    for (int k = 0; reads && k < 3; ++k) {
      double value = 0;
      float single = 0;
      // holds picks the float or double overload, so it has to match the type the failed reader
      // used for the search to meet the same obstacle.
      reads = holds == NUVXmlRestoratorA::Holds::kSingle ? r.GetNodeAttribute(part, kXYZ[k], single)
                                                         : r.GetNodeAttribute(part, kXYZ[k], value);
    }
    if (!reads) {
      return r.ReportChild(element, code, partNames[i], kXYZ, 3, holds, "incomplete coordinate");
    }
  }
  // Every listed part reads, so the failure came from something else, such as a null output
  // pointer; the element itself is then the place reported.
  return r.Report(element, code, "incomplete frame");
}

bool NUVXmlEncodings::GetColor(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element,
                               unsigned short& red, unsigned short& green, unsigned short& blue) {
  unsigned short values[3];
  for (int i = 0; i < 3; ++i) {
    if (!r.GetNodeAttribute(element, kColor[i], values[i])) return false;
  }
  // The indices follow the order of kColor. Alpha is not looked at, so a colour without it still
  // reads.
  red = values[0];
  green = values[1];
  blue = values[2];
  return true;
}

VORNResult NUVXmlEncodings::GetTransformNode(const NUVXmlRestoratorA& r,
                                             const MOLIDOMElement_var& element, float& x, float& y,
                                             float& z) {
  bool complete = r.GetNodeAttribute(element, kXYZ[0], x);
  // The read stands before the && so that it runs even after an earlier failure. The outputs are
  // written directly: with X missing, y and z are still read.
  complete = r.GetNodeAttribute(element, kXYZ[1], y) && complete;
  complete = r.GetNodeAttribute(element, kXYZ[2], z) && complete;
  return complete ? VORN_SUCCESS : VORN_NO_DATA;
}

// Only the children decide: a count of 1000000 over 3 children gives 3, and so does a count of 2.
// A negative child count gives 0.
int NUVXmlEncodings::BoundPresize(int, int children) { return std::max(children, 0); }

int NUVXmlEncodings::PresizeCount(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& list,
                                  const char* countName, const char* childName, VORNResult* claim) {
  if (list.IsNull()) return 0;
  const int children = NUVXmlChildIterator(list, childName).GetAllChildrenCount();
  int count = -1;
  // Reset in case the failed read touched count. Being below any child count, -1 never claims too
  // much, so an absent count is no failure.
  if (!r.GetNodeAttribute(list, countName, count)) count = -1;
  // A count of 5 over 3 children marks the claim, yet the size returned is still 3, so the reader
  // can go on with the items present.
  if (claim && ClaimsMore(count, children)) *claim &= VORNResult(VORN_NO_DATA);
  return BoundPresize(count, children);
}
