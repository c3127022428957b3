/*
 * Writes the product's own data, then one element for each placed instance and each sub-assembly
 * definition met while walking the assembly tree. Generate handles the product and its root
 * instances, and ProcessProductStructure walks below each root instance without recursion. The
 * elements are flat siblings under the main element, so only their order shows the nesting: a root
 * sub-assembly A holding parts p and q gives InstanceData for A, ReferenceData for A, then
 * InstanceData for p and q. Product, instance and reference elements get their property sets
 * through the same template, AddPropertySets.
 */
#include <unordered_set>
#include <vector>

#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/misc/NUVXmlGeneratorMiscAsm.h>
#include <kvoxml/misc/NUVXmlMiscPropertySets.h>
#include <kvoxml/misc/VORNKvoMiscStrings.h>
#include <kvoxml/platform/base/VORNLocalNumericLocaleOverride.h>

using S = VORNKvoMiscStrings;

// Works on its own copy of the input structure, made here. A null argument leaves the holder
// empty, which Generate answers with VORN_NO_DATA.
NUVXmlGeneratorMiscAsm::NUVXmlGeneratorMiscAsm(const VORNKvoInputProductStructure* productStructure)
    : productStructure_(productStructure ? new VORNKvoInputProductStructure(*productStructure)
                                         : nullptr) {}
NUVXmlGeneratorMiscAsm::NUVXmlGeneratorMiscAsm(const NUVXmlGeneratorMiscAsm& other) = default;
NUVXmlGeneratorMiscAsm& NUVXmlGeneratorMiscAsm::operator=(const NUVXmlGeneratorMiscAsm& other) =
    default;
NUVXmlGeneratorMiscAsm::~NUVXmlGeneratorMiscAsm() = default;

MOLUnicodeString NUVXmlGeneratorMiscAsm::GetMainNodeName() const { return "MiscDataAsm"; }

VORNResult NUVXmlGeneratorMiscAsm::Generate(MOLIDOMElement_var& mainElement) {
  VORNResult result;
  const VORNKvoInputProductStructure* structure = productStructure_.GetImpl();
  if (!structure) return VORN_NO_DATA;
  const VORNKvoInputProductStructureImpl* impl = structure->GetImpl();
  if (!impl) return VORN_NO_DATA;
  // Created after the early exits and alive until the return, so it spans all the writing below.
  NUVXmlLocaleBracket bracket;

  // The product. A root that cannot be created loses the product's data, so its
  // failure reaches the result; the instances are written all the same.
  MOLIDOMElement_var root;
  VORNResult created = AddNode(mainElement, S::RootReferenceData, root);
  if (created.IsSuccess()) {
    created &= AddNodeAttribute(root, S::Name, structure->GetProductName());
    created &= AddNodeAttribute(root, S::ConfigName, impl->GetProductConfigurationName());
    // The product's misc data is written only when GetMiscData reports success; otherwise the root
    // element gets no property containers.
    const auto miscData = VORNMakeHeld<VORNKvoPSReferenceMiscDataImpl>();
    if (impl->GetMiscData(*miscData)) result |= AddReferenceData(root, miscData.GetImpl());
  }
  result &= created;

  // An instance is written before the definition it places, and ProcessProductStructure is called
  // even for a part, where it returns at once. With no root instances, only the product element is
  // written.
  const int count = structure->GetRootInstancesCount();
  for (int i = 0; i < count; ++i) {
    const VORNKvoInputPSInstance instance = structure->GetRootInstance(i);
    result |= AddInstance(mainElement, instance);
    result |= ProcessProductStructure(mainElement, instance.GetReference());
  }
  return result;
}

// Walks depth first with an explicit stack, so nesting depth costs heap memory rather than call
// stack. A part gets no ReferenceData element; its instance was already written by the caller.
VORNResult NUVXmlGeneratorMiscAsm::ProcessProductStructure(
    const MOLIDOMElement_var& mainElement, const VORNKvoInputPSReference& reference) {
  VORNResult result;
  if (reference.IsPart()) return result;
  result |= AddReference(mainElement, reference);

  // The sub-assemblies being walked, outermost first, each with the index of its
  // next instance; onPath holds their identifiers. Only the current path is
  // guarded, so a sub-assembly placed in several places is written at each.
  struct Level {
    VORNKvoInputPSReference reference;
    int next;
    int count;
  };
  std::vector<Level> path;
  std::unordered_set<unsigned int> onPath;
  path.push_back({reference, 0, reference.GetInstancesCount()});
  onPath.insert(reference.GetUniqueID());
  while (!path.empty()) {
    // This reference into the vector is invalid after the push_back at the end of the loop body or
    // the pop_back below, so it must be fetched anew on each pass and not used after either.
    Level& level = path.back();
    if (level.next >= level.count) {
      // The identifier is erased before the pop because level.reference is destroyed with its
      // entry. Leaving it in the set would make a later placement of the same sub-assembly look
      // like a cycle.
      onPath.erase(level.reference.GetUniqueID());
      path.pop_back();
      continue;
    }
    // The index advances before any descent, so when the child level is popped this level resumes
    // at the following instance.
    const VORNKvoInputPSInstance instance = level.reference.GetInstance(level.next++);
    result |= AddInstance(mainElement, instance);
    VORNKvoInputPSReference placed = instance.GetReference();
    if (placed.IsPart()) continue;
    // The instance element is already written at this point; only the definition and the descent
    // are skipped. If A holds B and B holds A, the walk from A writes InstanceData and
    // ReferenceData for B, then InstanceData for the inner A, and goes no deeper.
    if (onPath.count(placed.GetUniqueID()) != 0) {
      // A damaged structure: the sub-assembly contains itself.
      result |= VORNResult(VORN_NO_DATA);
      continue;
    }
    result |= AddReference(mainElement, placed);
    // The count and the identifier are read before the push, since placed is moved from there and
    // must not be queried afterwards.
    const int placedCount = placed.GetInstancesCount();
    onPath.insert(placed.GetUniqueID());
    path.push_back({std::move(placed), 0, placedCount});
  }
  return result;
}

// Name, visibility and suppression outcomes gather in created and the rest in result; the two are
// merged at the end. Without the element there is nothing to attach to, so a failed creation
// returns early.
VORNResult NUVXmlGeneratorMiscAsm::AddInstance(const MOLIDOMElement_var& parent,
                                               const VORNKvoInputPSInstance& instance) {
  VORNResult result;
  MOLIDOMElement_var element;
  VORNResult created = AddNode(parent, S::InstanceData, element);
  if (created.IsFailure()) {
    result &= created;
    return result;
  }
  created &= AddNodeAttribute(element, S::Name, instance.GetInstanceName());

  VORNString persistentName;
  if (instance.GetPersistentName(persistentName)) {
    result &= AddNodeAttribute(element, S::PersistentName, persistentName);
  }
  // The initial 127s are only placeholders for the output arguments: no colour attribute is
  // written unless the getter returns true.
  unsigned short red = 127, green = 127, blue = 127;
  if (instance.GetRGBColor(red, green, blue)) {
    result &= AddRGBColorAttribute(element, red, green, blue);
  }
  unsigned short alpha = 127;
  if (instance.GetAlphaColor(alpha)) result &= AddAlphaColorAttribute(element, alpha);
  bool hidden = false;
  // The attribute states visibility, the inverse of the stored flag: hidden true is written as
  // IsShow false. An instance that reports no flag gets no attribute.
  if (instance.GetHidden(hidden)) created &= AddBoolAttribute(element, S::IsShow, !hidden);
  bool suppressed = false;
  if (instance.GetSuppressed(suppressed)) {
    created &= AddBoolAttribute(element, S::IsSuppressed, suppressed);
  }

  // The rotation's columns, then the translation.
  double matrix[3][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};
  double translation[3] = {0.0, 0.0, 0.0};
  // Called without checking an outcome; entries it leaves untouched keep the identity rotation and
  // zero translation set above.
  instance.GetInstancePositionMatrix(matrix, translation);
  const char* const axes[3] = {S::U, S::V, S::W};
  // The matrix is indexed [row][column], so each axis takes one column. For a quarter turn about
  // Z, with rows (0,-1,0), (1,0,0), (0,0,1), U is (0,1,0), V is (-1,0,0) and W is (0,0,1).
  for (int column = 0; column < 3; ++column) {
    MOLIDOMElement_var axis;
    const VORNResult axisCreated = AddNode(element, axes[column], axis);
    result &= axisCreated;
    if (axisCreated.IsSuccess()) {
      result |= AddTransformNode(axis, matrix[0][column], matrix[1][column], matrix[2][column]);
    }
  }
  MOLIDOMElement_var offset;
  const VORNResult offsetCreated = AddNode(element, S::T, offset);
  result &= offsetCreated;
  if (offsetCreated.IsSuccess()) {
    result |= AddTransformNode(offset, translation[0], translation[1], translation[2]);
  }

  VORNResult misc;
  // An instance without misc data gets neither property container, and that is no error; the check
  // here keeps AddInstanceData from returning VORN_NULL_ARGUMENT.
  if (const VORNKvoPSInstanceMiscDataImpl* miscData = instance.GetMiscDataImpl()) {
    misc = AddInstanceData(element, miscData);
  }
  result |= misc;
  result &= created;
  return result;
}

VORNResult NUVXmlGeneratorMiscAsm::AddReference(const MOLIDOMElement_var& parent,
                                                const VORNKvoInputPSReference& reference) {
  VORNResult result;
  MOLIDOMElement_var element;
  VORNResult created = AddNode(parent, S::ReferenceData, element);
  if (created.IsFailure()) {
    result &= created;
    return result;
  }
  created &= AddNodeAttribute(element, S::Name, reference.GetReferenceName());
  VORNResult misc;
  if (const VORNKvoPSReferenceMiscDataImpl* miscData = reference.GetMiscDataImpl()) {
    misc = AddReferenceData(element, miscData);
  }
  result |= misc;
  result &= created;
  return result;
}

// The outcome of the configuration name is handed on as the starting result, so the property sets
// are still written when the name cannot be read.
VORNResult NUVXmlGeneratorMiscAsm::AddInstanceData(const MOLIDOMElement_var& owner,
                                                   const VORNKvoPSInstanceMiscDataImpl* miscData) {
  if (!miscData) return VORN_NULL_ARGUMENT;
  VORNString configurationName;
  VORNResult result = miscData->GetConfigurationName(configurationName);
  if (result.IsSuccess()) result &= AddNodeAttribute(owner, S::ConfigName, configurationName);
  return AddPropertySets(owner, *miscData, result);
}

// Serves both the product element and sub-assembly definitions. It writes no ConfigName; Generate
// sets that on the product element itself.
VORNResult NUVXmlGeneratorMiscAsm::AddReferenceData(
    const MOLIDOMElement_var& owner, const VORNKvoPSReferenceMiscDataImpl* miscData) {
  if (!miscData) return VORN_NULL_ARGUMENT;
  return AddPropertySets(owner, *miscData, VORNResult());
}

// MiscData can be any type offering the two iterator getters used here. The containers are
// independent: if one cannot be created, the other is still attempted and the result takes in
// VORN_INCOMPLETE. An empty list still yields its container, with a Count of 0.
template <typename MiscData>
VORNResult NUVXmlGeneratorMiscAsm::AddPropertySets(const MOLIDOMElement_var& owner,
                                                   const MiscData& miscData, VORNResult result) {
  MOLIDOMElement_var user;
  const VORNResult userCreated = AddNode(owner, S::UserProperties, user);
  if (userCreated.IsSuccess()) {
    int count = 0;
    VORNKvoMiscUserPropertiesDataIter sets = miscData.GetUserPropertiesIterator();
    while (sets.Next()) {
      result |= AddUserProperties(user, sets.Current());
      // Counts sets visited, not sets written successfully: with three sets of which one fails,
      // Count is still 3.
      ++count;
    }
    result &= AddIntAttribute(user, S::Count, count);
  }
  MOLIDOMElement_var bim;
  const VORNResult bimCreated = AddNode(owner, S::BimProperties, bim);
  if (bimCreated.IsSuccess()) {
    int count = 0;
    VORNKvoMiscBimPropertiesDataIter sets = miscData.GetBimPropertiesIterator();
    while (sets.Next()) {
      result |= AddBimProperties(bim, sets.CurrentBim());
      ++count;
    }
    result &= AddIntAttribute(bim, S::Count, count);
  }
  result &= VORNResult(userCreated.IsFailure() || bimCreated.IsFailure() ? VORN_INCOMPLETE
                                                                         : VORN_SUCCESS);
  return result;
}

VORNResult NUVXmlGeneratorMiscAsm::AddRGBColorAttribute(const MOLIDOMElement_var& element,
                                                        unsigned short red, unsigned short green,
                                                        unsigned short blue) {
  VORNResult result;
  result &= AddIntAttribute(element, S::Red, red);
  result &= AddIntAttribute(element, S::Green, green);
  result &= AddIntAttribute(element, S::Blue, blue);
  return result;
}

VORNResult NUVXmlGeneratorMiscAsm::AddAlphaColorAttribute(const MOLIDOMElement_var& element,
                                                          unsigned short alpha) {
  return AddIntAttribute(element, S::Alpha, alpha);
}

VORNResult NUVXmlGeneratorMiscAsm::AddTransformNode(const MOLIDOMElement_var& element,
                                                    const double& x, const double& y,
                                                    const double& z) {
  // Stays in force until the return, so the three coordinates are formatted under the same numeric
  // locale.
  VORNLocalNumericLocaleOverride numericLocale;
  VORNResult result;
  result &= AddDoubleAttribute(element, S::X, x);
  result &= AddDoubleAttribute(element, S::Y, y);
  result &= AddDoubleAttribute(element, S::Z, z);
  return result;
}

VORNResult NUVXmlGeneratorMiscAsm::AddUserProperties(const MOLIDOMElement_var& container,
                                                     const VORNKvoMiscUserPropertiesData& set) {
  return NUVXmlMiscPropertySets::AddUserProperties(*this, container, set);
}

VORNResult NUVXmlGeneratorMiscAsm::AddBimProperties(const MOLIDOMElement_var& container,
                                                    const VORNKvoMiscBimPropertiesData& set) {
  return NUVXmlMiscPropertySets::AddBimProperties(*this, container, set);
}
