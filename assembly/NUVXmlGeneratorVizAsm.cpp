#include <cwctype>
#include <memory>
#include <unordered_set>
#include <vector>

#include <kvoxml/assembly/NUVXmlGeneratorVizAsm.h>
#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/platform/assembly/MOLError.h>
#include <kvoxml/platform/assembly/NUVTkCompatCtx.h>
#include <kvoxml/platform/assembly/NUVTkCompatError.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;

namespace {

bool EqualIgnoringCase(const VORNString& a, const VORNString& b) {
  const std::wstring& x = a.GetText();
  const std::wstring& y = b.GetText();
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (std::towlower(static_cast<std::wint_t>(x[i])) !=
        std::towlower(static_cast<std::wint_t>(y[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

NUVXmlGeneratorVizAsm::NUVXmlGeneratorVizAsm(VORNKvoVizPSDataImpl* data,
                                             const VORNKvoInputProductStructure* productStructure)
    : data_(data), productStructure_(productStructure) {}

NUVXmlGeneratorVizAsm::NUVXmlGeneratorVizAsm(const NUVXmlGeneratorVizAsm& other) = default;
NUVXmlGeneratorVizAsm& NUVXmlGeneratorVizAsm::operator=(const NUVXmlGeneratorVizAsm& other) =
    default;
NUVXmlGeneratorVizAsm::~NUVXmlGeneratorVizAsm() = default;

MOLUnicodeString NUVXmlGeneratorVizAsm::GetMainNodeName() const { return "VisuPSData"; }

XMLGenerationMode NUVXmlGeneratorVizAsm::SetGenerationMode(XMLGenerationMode mode) {
  const XMLGenerationMode previous = generationMode_;
  generationMode_ = mode;
  return previous;
}

VORNResult NUVXmlGeneratorVizAsm::Generate(MOLIDOMElement_var& mainElement) {
  NUVXmlLocaleBracket bracket;
  VORNResult result;

  if (productStructure_) {
    MOLIDOMElement_var instances;
    result &= AddNode(mainElement, S::PSInstances, instances);
    if (result.IsSuccess()) {
      const int count = productStructure_->GetRootInstancesCount();
      for (int i = 0; i < count; ++i) {
        const VORNKvoInputPSInstance instance = productStructure_->GetRootInstance(i);
        result |= AddPSInstances(instance.GetReference(), instance, instances);
      }
    }
  }

  const VORNKvoVizPSDataImpl* data = data_.GetImpl();
  const std::unique_ptr<VORNKvoVizPSReferenceIterImpl> references(
      data ? data->GetPSReferenceIterator() : nullptr);
  if (!references) return result;

  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, mainElement, S::PSReferences, S::PSReferenceCount,
                              NUVXmlGate(generationMode_), NUVXmlGate::kNoLevel, 2);
  if (list.IsWritable()) {
    MOLIDOMElement_var element = list.GetElement();
    while (references->Next()) {
      VORNKvoVizPSReferenceImpl* reference = references->Current();
      if (!reference) continue;
      // The writer's own use of the reference while it is written; the holder
      // gives it back on every way out, an error of the modeler's frame included.
      const VORNUseCountedHolder<VORNKvoVizPSReferenceImpl> use(reference);
      list.Add(AddPSReference(element, reference, list.GetCount()));
    }
  }
  result &= list.Close();
  result &= AddGatedInt(mainElement, S::PSReferenceCount, list.GetCount(), 2);
  return result;
}

VORNResult NUVXmlGeneratorVizAsm::AddPSInstances(const VORNKvoInputPSReference& reference,
                                                 const VORNKvoInputPSInstance& instance,
                                                 MOLIDOMElement_var& list) {
  // The walk keeps its own stack, so a deep structure cannot exhaust the call
  // stack, and the sub-assemblies on the current path, so that one placed inside
  // itself ends the walk along that path instead of repeating forever. A
  // sub-assembly used in several places is written once per use.
  struct Step {
    VORNKvoInputPSReference reference;
    int nextInstance;
  };
  std::vector<Step> path;
  std::unordered_set<unsigned int> onPath;
  VORNResult result;
  const auto enter = [&](const VORNKvoInputPSReference& next, const VORNKvoInputPSInstance& at) {
    if (next.IsPart()) return;
    if (!onPath.insert(next.GetUniqueID()).second) {
      result |= VORN_NO_DATA;
      return;
    }
    result |= AddPSInstance(next, at, list);
    path.push_back(Step{next, 0});
  };

  enter(reference, instance);
  while (!path.empty()) {
    Step& step = path.back();
    if (step.nextInstance >= step.reference.GetInstancesCount()) {
      onPath.erase(step.reference.GetUniqueID());
      path.pop_back();
      continue;
    }
    const VORNKvoInputPSInstance child = step.reference.GetInstance(step.nextInstance++);
    enter(child.GetReference(), child);
  }
  return result;
}

VORNResult NUVXmlGeneratorVizAsm::AddPSInstance(const VORNKvoInputPSReference& reference,
                                                const VORNKvoInputPSInstance& instance,
                                                MOLIDOMElement_var& list) {
  double m[3][3];
  double t[3];
  instance.GetInstancePositionMatrix(m, t);

  MOLIDOMElement_var element;
  VORNResult result;
  // The attributes and placement are still tried when the element failed; they
  // then fail too and their failures are folded in.
  result &= AddNode(list, S::PSInstance, element);
  result |= AddGatedText(element, S::PSInstanceName, instance.GetInstanceName(), 2);
  result |= AddGatedText(element, S::IsAnInstanceOf, reference.GetReferenceName(), 2);
  // "U", "V" and "W" carry the columns of the matrix, "T" the translation.
  const char* const names[3] = {S::U, S::V, S::W};
  for (int column = 0; column < 3; ++column) {
    MOLIDOMElement_var axis;
    result &= AddNode(element, names[column], axis);
    result |= AddTransformNode(axis, m[0][column], m[1][column], m[2][column]);
  }
  MOLIDOMElement_var translation;
  result &= AddNode(element, S::T, translation);
  result |= AddTransformNode(translation, t[0], t[1], t[2]);
  return result;
}

VORNResult NUVXmlGeneratorVizAsm::AddPSReference(MOLIDOMElement_var& list,
                                                 VORNKvoVizPSReferenceImpl* reference, int index) {
  if (!reference) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(list, S::PSReference, element);
  if (result.IsFailure() || !productStructure_) return result;

  VORNString name;
  result &= GetReferenceName(*reference, name);
  result &= AddGatedText(element, S::PSReferenceName, name, 2);

  // The reference's part visualization goes straight into "PSReference".
  NUVXmlGeneratorViz visualization(reference);
  visualization.SetGenerationMode(generationMode_);
  if (NUVXmlDocWriter* writer = GetDocWriter()) visualization.UseSharedDocWriter(*writer);
  result &= visualization.Generate(element);

  result &= AddGatedInt(element, S::Index, index, 1);
  return result;
}

VORNResult NUVXmlGeneratorVizAsm::GetReferenceName(const VORNKvoVizPSReferenceImpl& reference,
                                                   VORNString& name) const {
  name = VORNString();
  const VORNString pid = reference.GetPID();
  if (pid.IsEmpty()) return VORN_SUCCESS;
  VORNString productPID;
  if (productStructure_->GetPID(productPID) && EqualIgnoringCase(productPID, pid)) {
    name = productStructure_->GetProductName();
    return VORN_SUCCESS;
  }
  // The modeler's lookup raises when it knows no such reference: the name then
  // stays empty and the writing goes on. An error of the frame itself (it cannot
  // be entered) must not leave the library as an exception: the name stays empty
  // and the reference reports the failure.
  try {
    NUVTkCompatCtx frame;
    try {
      name = productStructure_->FindExistingReferenceFor(pid).GetReferenceName();
    } catch (const MOLError&) {
      frame.Flush();
      name = VORNString();
    }
  } catch (const NUVTkCompatError&) {
    name = VORNString();
    return VORN_NO_DATA;
  }
  return VORN_SUCCESS;
}

VORNResult NUVXmlGeneratorVizAsm::AddTransformNode(MOLIDOMElement_var& element, const double& x,
                                                   const double& y, const double& z) {
  return NUVXmlEncodings::AddTransformNode(*this, element, x, y, z);
}

VORNResult NUVXmlGeneratorVizAsm::AddGatedInt(const MOLIDOMElement_var& element, const char* name,
                                              int value, XMLGenerationMode level) const {
  if (!NUVXmlGate(generationMode_).Admits(level)) return VORN_SUCCESS;
  return AddIntAttribute(element, name, value);
}

VORNResult NUVXmlGeneratorVizAsm::AddGatedText(const MOLIDOMElement_var& element, const char* name,
                                               const VORNString& value,
                                               XMLGenerationMode level) const {
  if (!NUVXmlGate(generationMode_).Admits(level)) return VORN_SUCCESS;
  return AddNodeAttribute(element, name, value);
}
