/*
 * Gives both generators and their base class one shared set of names, so that the same field is
 * spelled alike in part and assembly documents.
 */
#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>

// Element and attribute names of the document-information documents.
class KVOXML_EXPORT VORNKvoDocumentInformationStrings {
 public:
  // Only declared here; each name needs its definition in the source file, or code using it will
  // not link.
  static const char* const Documents;
  static const char* const DocumentCount;
  static const char* const RootDocumentInfo;
  static const char* const SubAssemblyDocumentInfo;
  static const char* const PartDocumentInfo;
  static const char* const ProductName;
  static const char* const ProductConfigurationName;
  // Shared by both generators, so a change affects part and assembly documents alike.
  static const char* const ReferenceName;
  static const char* const ModificationDate;
  static const char* const FileName;
  static const char* const Author;
  static const char* const Organization;
  static const char* const SourceSystem;
  static const char* const Version;
  static const char* const Units;
  static const char* const Comment;
  static const char* const Tolerance;
  static const char* const DocumentType;
  static const char* const FormatType;
  static const char* const ConfigurationCount;
  static const char* const Configuration;
  static const char* const Configurations;
  static const char* const ActiveConfiguration;
};
