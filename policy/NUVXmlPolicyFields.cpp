/*
 * Pairs each text attribute name with the getter and setter of one property, so that writer and
 * reader cannot drift apart on names. Both loop over whole tables, which makes a new row take
 * effect on both sides at once.
 */
#include <kvoxml/policy/NUVXmlPolicyFields.h>
#include <kvoxml/policy/VORNKvoPolicyExchangeStrings.h>

using S = VORNKvoPolicyExchangeStrings;
using O = VORNKvoOptionExchange;
using P = VORNKvoParameterExchange;
using F = VORNKvoFunctionExchange;
using T = VORNKvoStatusExchange;

// All four tables share kTextCount. Raising it to 4 for one table would leave the others with a
// zeroed fourth row, whose null name and member pointers the loops would then use.
const NUVXmlPolicyFields::Text<O> NUVXmlPolicyFields::kOption[kTextCount] = {
    {S::GroupType, &O::GetGroupType, &O::SetGroupType},
    {S::FormatType, &O::GetFormatType, &O::SetFormatType},
    {S::FunctionName, &O::GetFunctionName, &O::SetFunctionName},
};

const NUVXmlPolicyFields::Text<P> NUVXmlPolicyFields::kParameter[kTextCount] = {
    {S::Type, &P::GetType, &P::SetType},
    {S::TypeName, &P::GetTypeName, &P::SetTypeName},
    {S::Value, &P::GetValue, &P::SetValue},
};

const NUVXmlPolicyFields::Text<F> NUVXmlPolicyFields::kFunction[kTextCount] = {
    {S::Type, &F::GetType, &F::SetType},
    {S::TypeName, &F::GetTypeName, &F::SetTypeName},
    {S::Value, &F::GetValue, &F::SetValue},
};

const NUVXmlPolicyFields::Text<T> NUVXmlPolicyFields::kStatus[kTextCount] = {
    {S::Introduced, &T::GetVersionIntroduced, &T::SetVersionIntroduced},
    {S::Deprecated, &T::GetVersionDeprecated, &T::SetVersionDeprecated},
    {S::RemovalTarget, &T::GetRemovalVersion, &T::SetRemovalVersion},
};
