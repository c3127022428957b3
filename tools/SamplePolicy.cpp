/*
 * Builds a fixed translation policy with three options. MakePolicy works from the inside out:
 * parameters and functions are filled first, then added to their parent, then to an option, and
 * the options to the policy. Nothing is modified after it has been added, so the order of the
 * blocks matters when values are changed. Parameter shortens the setup of the repeated type, type
 * name and value.
 */
#include "tools/SamplePolicy.h"

namespace {

VORNKvoParameterExchange Parameter(int ordinality, const wchar_t* type, const wchar_t* typeName,
                                   const wchar_t* value) {
  VORNKvoParameterExchange parameter;
  // A negative ordinality means none: the setter is skipped and the parameter stays without a
  // position, as for SolidOptions and KeepWires. Zero is a real position.
  if (ordinality >= 0) parameter.SetOrdinality(ordinality);
  parameter.SetType(type);
  parameter.SetTypeName(typeName);
  parameter.SetValue(value);
  return parameter;
}

}  // namespace

VORNKvoPolicyExchange SamplePolicy::MakePolicy() {
  VORNKvoFunctionExchange healing;
  healing.SetType(L"Function");
  healing.SetTypeName(L"HealGaps");
  healing.SetValue(L"Enabled");
  healing.AddFunctionParameterExchange(Parameter(0, L"Double", L"MaxGap", L"0.01"));
  healing.AddFunctionParameterExchange(Parameter(1, L"Int", L"Passes", L"3"));

  VORNKvoParameterExchange solids = Parameter(-1, L"Class", L"SolidOptions", L"Default");
  // The function must already hold both of its parameters here, as the solids parameter is nested
  // into geometry right afterwards.
  solids.AddClassFunctionExchange(healing);

  VORNKvoParameterExchange geometry = Parameter(0, L"Class", L"GeometryOptions", L"Solids");
  geometry.AddClassParameterExchange(solids);
  geometry.AddClassParameterExchange(Parameter(-1, L"Bool", L"KeepWires", L"false"));

  VORNKvoStatusExchange fullStatus;
  fullStatus.SetVersionIntroduced(L"2019.1");
  fullStatus.SetVersionDeprecated(L"2024.1");
  fullStatus.SetRemovalVersion(L"2026.1");

  VORNKvoOptionExchange readGeometry;
  readGeometry.SetGroupType(L"Import");
  readGeometry.SetFormatType(L"STEP");
  readGeometry.SetFunctionName(L"ReadGeometry");
  readGeometry.AddOptionParameterExchange(geometry);
  readGeometry.AddOptionParameterExchange(Parameter(1, L"Double", L"Tolerance", L"1e-06"));
  readGeometry.SetStatus(fullStatus);

  VORNKvoStatusExchange introduced;
  introduced.SetVersionIntroduced(L"2022.2");

  VORNKvoOptionExchange writeUnits;
  writeUnits.SetGroupType(L"Export");
  writeUnits.SetFormatType(L"Mesh");
  writeUnits.SetFunctionName(L"WriteUnits");
  writeUnits.AddOptionParameterExchange(Parameter(0, L"String", L"LengthUnit", L"Millimeter"));
  // The value contains a non-ASCII letter and the markup characters & and <, which have to be
  // escaped in XML text.
  writeUnits.AddOptionParameterExchange(Parameter(1, L"String", L"Label", L"B\u00fcgel & <Teil>"));
  writeUnits.SetStatus(introduced);

  // Only the group type is set. This option has no format, function name, parameters or status.
  VORNKvoOptionExchange placeholder;
  placeholder.SetGroupType(L"General");

  VORNKvoPolicyExchange policy;
  policy.SetPolicyName(L"Sample translation policy");
  policy.SetProductVersion(L"2025.1");
  policy.AddOptionExchange(readGeometry);
  policy.AddOptionExchange(writeUnits);
  policy.AddOptionExchange(placeholder);
  return policy;
}
