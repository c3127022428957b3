#include <string_view>
#include <unordered_set>
#include <utility>

#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAssembly.h>
#include <kvoxml/frame/NUVXmlCountedListReader.h>
#include <kvoxml/frame/NUVXmlDocumentPath.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/platform/base/VORN4x4Matrix.h>
#include <kvoxml/platform/xml/NUVStringUtilities.h>
#include <kvoxml/platform/xml/NUVXmlAllocationGuard.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;
using Exporter = VORNDefaultReferenceNameAssemblyExporter;

NUVXmlRestoratorVisuXMLAssembly::NUVXmlRestoratorVisuXMLAssembly(Exporter* exporter)
    : exporter_(exporter), document_(exporter ? exporter->GetDocument() : nullptr) {}
NUVXmlRestoratorVisuXMLAssembly::NUVXmlRestoratorVisuXMLAssembly(
    const NUVXmlRestoratorVisuXMLAssembly& other) = default;
NUVXmlRestoratorVisuXMLAssembly& NUVXmlRestoratorVisuXMLAssembly::operator=(
    const NUVXmlRestoratorVisuXMLAssembly& other) = default;
NUVXmlRestoratorVisuXMLAssembly::~NUVXmlRestoratorVisuXMLAssembly() = default;

MOLUnicodeString NUVXmlRestoratorVisuXMLAssembly::GetMainNodeName() const { return "VisuPSData"; }

VORNResult NUVXmlRestoratorVisuXMLAssembly::Restore(const MOLIDOMElement_var& mainElement) {
  if (!exporter_) return VORN_NO_EXPORTER;
  const NUVXmlLocaleBracket bracket;
  VORNResult result;
  exporter_->BeginRestore(MOLUnicodeStringToVORNString(GetMainNodeName()));
  MOLIDOMElement_var references;
  if (GetNode(mainElement, S::PSReferences, references)) {
    result &= RestoreAsmReferencesAndInstances(mainElement, references);
  }
  exporter_->EndRestore();
  return result;
}

VORNResult NUVXmlRestoratorVisuXMLAssembly::RestoreAsmReferencesAndInstances(
    const MOLIDOMElement_var& mainElement, const MOLIDOMElement_var& references) {
  if (!exporter_) return VORN_NO_EXPORTER;
  VORNResult result;
  VORNDynamicArray<VORNString> names;
  NUVXmlCountedListReader children(*this, references, S::PSReferenceCount, S::PSReference);
  names.Reserve(children.GetPresize());
  while (children.Next()) {
    VORNString name;
    if (GetNodeAttribute(children.Current(), S::PSReferenceName, name)) names.Add(std::move(name));
  }
  exporter_->SetAsmReferenceNames(names);
  MOLIDOMElement_var instances;
  if (GetNode(mainElement, S::PSInstances, instances)) {
    result &= RestoreAsmInstances(instances, names);
  }
  return result;
}

VORNResult NUVXmlRestoratorVisuXMLAssembly::RestoreAsmInstances(
    const MOLIDOMElement_var& instances, const VORNDynamicArray<VORNString>& names) {
  if (!exporter_) return VORN_NO_EXPORTER;
  VORNResult result;
  // Views into names, which outlives the set.
  // The names themselves, which share their texts: no wide copy of a name is made.
  std::unordered_set<VORNString> known;
  known.reserve(static_cast<std::size_t>(names.GetSize()));
  for (const VORNString& name : names) known.insert(name);

  Exporter::InstanceList all;
  // The instance list carries no count of its own.
  NUVXmlCountedListReader children(*this, instances, "", S::PSInstance);
  all.Reserve(children.GetPresize());
  Exporter::ReferenceGroups groups;
  static const char* const kColumns[] = {"U", "V", "W", "T"};
  while (children.Next()) {
    const MOLIDOMElement_var& element = children.Current();
    // Each placement is judged on its own reads, so that one incomplete placement
    // does not drop the instances after it.
    float columns[4][3] = {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}};
    VORNResult placement;
    for (int c = 0; c < 4; ++c) {
      MOLIDOMElement_var column;
      VORNResult read = VORN_NO_DATA;
      if (GetNode(element, kColumns[c], column)) {
        read = GetTransformNode(column, columns[c][0], columns[c][1], columns[c][2]);
      }
      if (read.IsFailure() && placement.IsSuccess()) {
        ReportChild(element, read, kColumns[c], NUVXmlEncodings::kXYZ, 3,
                    NUVXmlRestoratorA::Holds::kSingle, "incomplete placement");
      }
      placement |= read;
    }
    result |= placement;

    VORNString instanceName;
    const bool named = GetNodeAttribute(element, S::PSInstanceName, instanceName);
    // The reference name is read afresh for every instance: an instance without
    // "IsAnInstanceOf" names no reference and is not filed under an earlier one.
    VORNString referenceName;
    const bool listed = GetNodeAttribute(element, S::IsAnInstanceOf, referenceName) &&
                        known.count(referenceName) > 0;
    // An instance of a reference that this document does not hold (one read from
    // elsewhere) is no failure; one without a name or a placement is.
    if (!named || placement.IsFailure() || !listed) {
      if (!named) ReportAttribute(element, VORN_NO_DATA, S::PSInstanceName);
      if (!named || placement.IsFailure()) {
        Report(element, placement.IsFailure() ? placement : VORNResult(VORN_NO_DATA),
               "instance left out");
      }
      continue;
    }

    VORN4x4Matrix matrix;
    matrix.SetComponents(VORNVectorf(columns[0][0], columns[0][1], columns[0][2]),
                         VORNVectorf(columns[1][0], columns[1][1], columns[1][2]),
                         VORNVectorf(columns[2][0], columns[2][1], columns[2][2]),
                         VORNPointf(columns[3][0], columns[3][1], columns[3][2]));
    Exporter::InstanceEntry entry(std::move(instanceName), matrix);
    all.Add(entry);
    // The last group is that of the previous kept instance: a further instance of
    // its reference joins it in place, any other reference starts a new group.
    const int last = groups.GetSize() - 1;
    if (last >= 0 && groups[last].first == referenceName) {
      groups[last].second.Add(std::move(entry));
    } else {
      Exporter::InstanceList group;
      group.Add(std::move(entry));
      groups.Add(Exporter::ReferenceGroup(std::move(referenceName), std::move(group)));
    }
  }
  exporter_->SetAsmReferenceInstances(groups);
  exporter_->SetAsmInstances(all);
  return result;
}

VORNResult NUVXmlRestoratorVisuXMLAssembly::GetTransformNode(const MOLIDOMElement_var& element,
                                                             float& x, float& y, float& z) const {
  return NUVXmlEncodings::GetTransformNode(*this, element, x, y, z);
}

namespace {

long RestoreDocument(Exporter* exporter) {
  if (!exporter) return VORN_NULL_ARGUMENT;
  MOLUnicodeString path;
  VORNResult result = NUVXmlDocumentPath::Get(exporter->GetDocument(), path);
  if (result.IsFailure()) return result;

  NUVXmlRestoratorVisuXMLAssembly restorator(exporter);
  NUVXmlDocReader reader;
  result = reader.Initialize(path);
  if (result.IsFailure()) return result;
  return reader.Restore(restorator, "Visu");
}

}  // namespace

long NUVXmlRestoratorVisuXMLAssembly_DoRestore(Exporter* exporter) {
  return NUVXmlAllocationGuard::Run<long>([&] { return RestoreDocument(exporter); },
                                          VORN_NO_MEMORY);
}
