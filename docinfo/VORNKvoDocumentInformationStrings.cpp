/*
 * Defines the names that the document-information generators pass when they create elements,
 * attributes and counts. Each is a constant pointer to a string literal, set before any dynamic
 * initialization, so static objects elsewhere can use them during start-up.
 */
#include <kvoxml/docinfo/VORNKvoDocumentInformationStrings.h>

// These names are written to documents and must not change.
const char* const VORNKvoDocumentInformationStrings::Documents = "Documents";
// Handed over together with Documents when either generator opens its list.
const char* const VORNKvoDocumentInformationStrings::DocumentCount = "DocumentCount";
// Written at most once per assembly document, ahead of the sub-assemblies.
const char* const VORNKvoDocumentInformationStrings::RootDocumentInfo = "RootDocumentInfo";
const char* const VORNKvoDocumentInformationStrings::SubAssemblyDocumentInfo =
    "SubAssemblyDocumentInfo";
const char* const VORNKvoDocumentInformationStrings::PartDocumentInfo = "PartDocumentInfo";
// This and the configuration name are set on Documents by the assembly generator only.
const char* const VORNKvoDocumentInformationStrings::ProductName = "ProductName";
const char* const VORNKvoDocumentInformationStrings::ProductConfigurationName =
    "ProductConfigurationName";
// Sits on Documents in a part document, but on each SubAssemblyDocumentInfo in an assembly
// document.
const char* const VORNKvoDocumentInformationStrings::ReferenceName = "ReferenceName";
const char* const VORNKvoDocumentInformationStrings::ModificationDate = "ModificationDate";
const char* const VORNKvoDocumentInformationStrings::FileName = "FileName";
const char* const VORNKvoDocumentInformationStrings::Author = "Author";
const char* const VORNKvoDocumentInformationStrings::Organization = "Organization";
const char* const VORNKvoDocumentInformationStrings::SourceSystem = "SourceSystem";
const char* const VORNKvoDocumentInformationStrings::Version = "Version";
const char* const VORNKvoDocumentInformationStrings::Units = "Units";
const char* const VORNKvoDocumentInformationStrings::Comment = "Comment";
const char* const VORNKvoDocumentInformationStrings::Tolerance = "Tolerance";
const char* const VORNKvoDocumentInformationStrings::DocumentType = "DocumentType";
const char* const VORNKvoDocumentInformationStrings::FormatType = "FormatType";
// Goes with Configurations as DocumentCount goes with Documents.
const char* const VORNKvoDocumentInformationStrings::ConfigurationCount = "ConfigurationCount";
// The singular names one entry, the plural below the list around the entries.
const char* const VORNKvoDocumentInformationStrings::Configuration = "Configuration";
const char* const VORNKvoDocumentInformationStrings::Configurations = "Configurations";
const char* const VORNKvoDocumentInformationStrings::ActiveConfiguration = "ActiveConfiguration";
