/*
 * Holds the literal values of the names that the generator, the restorator and the attribute
 * tables share. Since they are constant-initialized, they are ready before the tables in
 * NUVXmlPolicyFields copy the pointers at startup.
 */
#include <kvoxml/policy/VORNKvoPolicyExchangeStrings.h>

// These names are written to documents and must not change.
const char* const VORNKvoPolicyExchangeStrings::MainNodeName = "Policy";
// This name and the next are written as attributes of the main element, but the restorator does
// not read them back.
const char* const VORNKvoPolicyExchangeStrings::PolicyName = "PolicyName";
const char* const VORNKvoPolicyExchangeStrings::ProductVersion = "ProductVersion";
const char* const VORNKvoPolicyExchangeStrings::Options = "Options";
const char* const VORNKvoPolicyExchangeStrings::OptionCount = "OptionCount";
const char* const VORNKvoPolicyExchangeStrings::Option = "Option";
const char* const VORNKvoPolicyExchangeStrings::GroupType = "GroupType";
const char* const VORNKvoPolicyExchangeStrings::FormatType = "FormatType";
const char* const VORNKvoPolicyExchangeStrings::FunctionName = "FunctionName";
// Used on option, parameter and class function elements alike; the element it sits on tells which
// list was counted.
const char* const VORNKvoPolicyExchangeStrings::ParameterCount = "ParameterCount";
// Parameters have the same content wherever they occur. The element name alone tells the reader
// whose they are, as each loop looks for one name only.
const char* const VORNKvoPolicyExchangeStrings::OptionParameter = "OptionParameter";
const char* const VORNKvoPolicyExchangeStrings::ClassParameter = "ClassParameter";
const char* const VORNKvoPolicyExchangeStrings::FunctionCount = "FunctionCount";
const char* const VORNKvoPolicyExchangeStrings::ClassFunction = "ClassFunction";
const char* const VORNKvoPolicyExchangeStrings::FunctionParameter = "FunctionParameter";
const char* const VORNKvoPolicyExchangeStrings::Ordinality = "Ordinality";
// These three serve both parameters and class functions, so changing one alters both kinds of
// element.
const char* const VORNKvoPolicyExchangeStrings::Type = "Type";
const char* const VORNKvoPolicyExchangeStrings::TypeName = "TypeName";
const char* const VORNKvoPolicyExchangeStrings::Value = "Value";
const char* const VORNKvoPolicyExchangeStrings::Status = "Status";
const char* const VORNKvoPolicyExchangeStrings::Introduced = "Introduced";
const char* const VORNKvoPolicyExchangeStrings::Deprecated = "Deprecated";
const char* const VORNKvoPolicyExchangeStrings::RemovalTarget = "RemovalTarget";
