#pragma once

#include <kvoxml/frame/NUVXmlGate.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

// The element encodings every document shares, written once: coordinate, plane,
// axis and orientation elements, the X/Y/Z attribute triple, colour attributes, and
// the presize rule of counted lists (the counted list itself is NUVXmlCountedList).
// Each domain class offers its own AddCoord3D, GetCoord3D and the like by calling
// these with its component type.
//
// Every writer takes a gate and a write level (NUVXmlGate); the defaults admit
// everything, as documents without generation modes need. A writer whose level the
// gate does not admit writes nothing and succeeds, with one exception kept from
// the visualization document: a coordinate element has no level of its own, so it
// is always made and only its components follow the level.
class KVOXML_EXPORT NUVXmlEncodings {
 public:
  // Coordinate element: AddNode (parent, name), then "U","V" or "X","Y","Z", each a
  // double. The element's creation result stops the rest on failure; the attributes
  // fold in with &=.
  template <typename T>
  static VORNResult AddCoord2D(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                               const char* name, const T* c) {
    if (!c) return VORN_NULL_ARGUMENT;
    return AddComponents(g, parent, name, kUV, 2, Widen(c, 2).v, true);
  }
  template <typename T>
  static VORNResult AddCoord3D(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                               const char* name, const T* c, const NUVXmlGate& gate = NUVXmlGate(),
                               int level = 0) {
    if (!c) return VORN_NULL_ARGUMENT;
    return AddComponents(g, parent, name, kXYZ, 3, Widen(c, 3).v, gate.Admits(level));
  }
  // Normal element of the visualization documents: "NX", "NY", "NZ", with the
  // level rule of the coordinate element.
  template <typename T>
  static VORNResult AddNormal3D(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                                const char* name, const T* c, const NUVXmlGate& gate = NUVXmlGate(),
                                int level = 0) {
    if (!c) return VORN_NULL_ARGUMENT;
    return AddComponents(g, parent, name, kNormalXYZ, 3, Widen(c, 3).v, gate.Admits(level));
  }
  // "X", "Y", "Z" of c on an existing element, folded with &=; VORN_NULL_ARGUMENT,
  // writing nothing, for a null c.
  template <typename T>
  static VORNResult AddCoord3DAttributes(const NUVXmlGeneratorA& g,
                                         const MOLIDOMElement_var& element, const T* c,
                                         const NUVXmlGate& gate = NUVXmlGate(), int level = 0) {
    if (!c) return VORN_NULL_ARGUMENT;
    if (!gate.Admits(level)) return VORN_SUCCESS;
    return AddAttributes(g, element, kXYZ, 3, Widen(c, 3).v);
  }
  // Plane element: children "Origin", "UVector", "VVector". made, when given,
  // receives the plane element (empty when it was not made).
  template <typename T>
  static VORNResult AddPlane(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                             const char* name, const T* origin, const T* u, const T* v,
                             const NUVXmlGate& gate = NUVXmlGate(), int level = 0,
                             MOLIDOMElement_var* made = nullptr) {
    const T* parts[] = {origin, u, v};
    return AddFrame(g, parent, name, kPlaneParts, parts, 3, gate, level, made);
  }
  // Axis element: children "Origin", "XVector", "YVector", "ZVector".
  template <typename T>
  static VORNResult AddAxis(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                            const char* name, const T* origin, const T* x, const T* y, const T* z) {
    const T* parts[] = {origin, x, y, z};
    return AddFrame(g, parent, name, kAxisParts, parts, 4, NUVXmlGate(), 0, nullptr);
  }
  // Orientation element of a camera: children "Eye", "Target", "Up".
  template <typename T>
  static VORNResult AddOrientation(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                                   const char* name, const T* eye, const T* target, const T* up,
                                   const NUVXmlGate& gate = NUVXmlGate(), int level = 0) {
    const T* parts[] = {eye, target, up};
    return AddFrame(g, parent, name, kOrientationParts, parts, 3, gate, level, nullptr);
  }
  // X/Y/Z attribute triple on an existing element, folded with &=.
  static VORNResult AddTransformNode(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& element,
                                     double x, double y, double z,
                                     const NUVXmlGate& gate = NUVXmlGate(), int level = 0);

  // Colour attributes "Red", "Green", "Blue" (int), folded with &=, and "Alpha".
  // The Add forms append; the Set forms replace an attribute of the same name in
  // its place, for elements whose colour may have been written before.
  static VORNResult AddColor(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& element,
                             unsigned short red, unsigned short green, unsigned short blue,
                             const NUVXmlGate& gate = NUVXmlGate(), int level = 0);
  static VORNResult SetColor(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& element,
                             unsigned short red, unsigned short green, unsigned short blue,
                             const NUVXmlGate& gate = NUVXmlGate(), int level = 0);
  static VORNResult AddAlpha(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& element,
                             unsigned short alpha, const NUVXmlGate& gate = NUVXmlGate(),
                             int level = 0);
  static VORNResult SetAlpha(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& element,
                             unsigned short alpha, const NUVXmlGate& gate = NUVXmlGate(),
                             int level = 0);

  // Coordinate reader of the PMI and misc documents: the result is VORN_SUCCESS
  // only when every component was read; the components are stored in every case,
  // 0 for those missing (all 0 when the element is missing).
  template <typename T>
  static VORNResult GetCoord2DFilled(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& parent,
                                     const char* name, T* out) {
    return ReadFilled(r, parent, name, kUV, 2, out);
  }
  template <typename T>
  static VORNResult GetCoord3DFilled(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& parent,
                                     const char* name, T* out) {
    return ReadFilled(r, parent, name, kXYZ, 3, out);
  }
  // Coordinate reader of the visualization: components read as float and stored
  // only when all three were read; otherwise out is untouched and VORN_NO_DATA.
  static VORNResult GetCoord3DComplete(const NUVXmlRestoratorA& r,
                                       const MOLIDOMElement_var& element, const char* const* names,
                                       float* out);
  static VORNResult GetCoord3DComplete(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& parent,
                                       const char* name, float* out);

  // Plane and axis readers over the element of a fixed name under parent: the result
  // starts as VORN_NO_DATA; when the element is present it becomes that of reading
  // "Origin", and each following vector folds in with &=. A missing element stores
  // nothing.
  template <typename T>
  static VORNResult GetPlaneFilled(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& parent,
                                   const char* name, T* origin, T* u, T* v) {
    T* parts[] = {origin, u, v};
    return ReadFrame(r, parent, name, kPlaneParts, parts, 3);
  }
  template <typename T>
  static VORNResult GetAxisFilled(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& parent,
                                  const char* name, T* origin, T* x, T* y, T* z) {
    T* parts[] = {origin, x, y, z};
    return ReadFrame(r, parent, name, kAxisParts, parts, 4);
  }
  static VORNResult GetPlaneComplete(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& parent,
                                     const char* name, float* origin, float* u, float* v);
  // The orientation element name under parent ("Eye", "Target", "Up"), read like a
  // plane.
  static VORNResult GetOrientationComplete(const NUVXmlRestoratorA& r,
                                           const MOLIDOMElement_var& parent, const char* name,
                                           float* eye, float* target, float* up);

  // "Red", "Green" and "Blue" of element: true, storing them, only when all three
  // read; otherwise the outputs are untouched.
  static bool GetColor(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element,
                       unsigned short& red, unsigned short& green, unsigned short& blue);

  // X/Y/Z attribute triple reader: VORN_SUCCESS only when all three were read.
  static VORNResult GetTransformNode(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element,
                                     float& x, float& y, float& z);

  // For the failure of a plane, axis or orientation read under parent: records the
  // innermost place, the parent when it has no element name, else the first part
  // that is missing or has a component that does not read as holds. For failure
  // branches only: it reads the element again.
  static VORNResult ReportFrame(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& parent,
                                const char* name, const char* const* partNames, int n,
                                NUVXmlRestoratorA::Holds holds, VORNResult code);

  // The one presize rule of counted lists: a list read from a file holds at most
  // as many items as the file has elements for it. The size is the number of
  // children named childName, whatever the count attribute countName says: a
  // smaller count cannot make storing them by position run past the end, and a
  // larger one never creates items the file does not hold (nor a large
  // allocation from a small file). A count that claims more children than there
  // are folds VORN_NO_DATA into claim, when given, so that the reader reports it.
  // An empty list handle gives 0.
  static int PresizeCount(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& list,
                          const char* countName, const char* childName,
                          VORNResult* claim = nullptr);
  // The same rule for a count already read (or -1 when absent) and a child count.
  static int BoundPresize(int count, int children);
  // True when a count read (-1 when absent) claims more items than children.
  static bool ClaimsMore(int count, int children) { return count > children && children >= 0; }

  static constexpr const char* kUV[] = {"U", "V"};
  static constexpr const char* kXYZ[] = {"X", "Y", "Z"};
  static constexpr const char* kPlaneParts[] = {"Origin", "UVector", "VVector"};
  static constexpr const char* kAxisParts[] = {"Origin", "XVector", "YVector", "ZVector"};
  static constexpr const char* kOrientationParts[] = {"Eye", "Target", "Up"};
  // The components of a normal in the visualization documents.
  static constexpr const char* kNormalXYZ[] = {"NX", "NY", "NZ"};
  static constexpr const char* kColor[] = {"Red", "Green", "Blue"};

 private:
  struct Widened {
    double v[3];
  };
  template <typename T>
  static Widened Widen(const T* c, int n) {
    Widened w{{0, 0, 0}};
    for (int i = 0; i < n; ++i) w.v[i] = static_cast<double>(c[i]);
    return w;
  }

  // Makes the element, then its components when writeComponents.
  static VORNResult AddComponents(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                                  const char* name, const char* const* names, int n,
                                  const double* values, bool writeComponents);
  static VORNResult AddAttributes(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& element,
                                  const char* const* names, int n, const double* values);

  template <typename T>
  static VORNResult AddFrame(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                             const char* name, const char* const* partNames, const T* const* parts,
                             int n, const NUVXmlGate& gate, int level, MOLIDOMElement_var* made) {
    if (!gate.Admits(level)) return VORN_SUCCESS;
    for (int i = 0; i < n; ++i) {
      if (!parts[i]) return VORN_NULL_ARGUMENT;
    }
    MOLIDOMElement_var element;
    VORNResult result = g.AddNode(parent, name, element);
    if (made) *made = element;
    if (result.IsFailure()) return result;
    for (int i = 0; i < n; ++i) {
      result &= AddCoord3D(g, element, partNames[i], parts[i], gate, level);
    }
    return result;
  }

  static VORNResult ReadPartsComplete(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& parent,
                                      const char* name, const char* const* partNames,
                                      float* const* parts, int n);

  // Reads n components as double; stores each (0 when missing) into out.
  static VORNResult ReadComponentsFilled(const NUVXmlRestoratorA& r,
                                         const MOLIDOMElement_var& parent, const char* name,
                                         const char* const* names, int n, double* out);

  template <typename T>
  static VORNResult ReadFilled(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& parent,
                               const char* name, const char* const* names, int n, T* out) {
    if (!out) return VORN_NULL_ARGUMENT;
    double values[3] = {0, 0, 0};
    const VORNResult result = ReadComponentsFilled(r, parent, name, names, n, values);
    for (int i = 0; i < n; ++i) out[i] = static_cast<T>(values[i]);
    return result;
  }

  template <typename T>
  static VORNResult ReadFrame(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& parent,
                              const char* name, const char* const* partNames, T* const* parts,
                              int n) {
    for (int i = 0; i < n; ++i) {
      if (!parts[i]) return VORN_NULL_ARGUMENT;
    }
    MOLIDOMElement_var element;
    if (!r.GetNode(parent, name, element)) return VORN_NO_DATA;
    VORNResult result = ReadFilled(r, element, partNames[0], kXYZ, 3, parts[0]);
    for (int i = 1; i < n; ++i) result &= ReadFilled(r, element, partNames[i], kXYZ, 3, parts[i]);
    return result;
  }
};
