#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include <kvoxml/platform/base/VORNFileSave.h>
#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlAllocationGuard.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>
#include <kvoxml/platform/xml/NUVXmlHeaderText.h>
#include <kvoxml/platform/xml/NUVXmlText.h>

namespace {

constexpr const char* kIndent = "\t";
constexpr unsigned int kFormat = pugi::format_indent;

template <typename Body>
VORNResult Guarded(Body&& body) {
  return NUVXmlAllocationGuard::Run(static_cast<Body&&>(body));
}

std::string NumberText(unsigned int value) {
  char buffer[NUVNumberText::kBufferSize];
  return std::string(buffer, NUVNumberText::Format(buffer, value));
}

// Hands the serialised document to a file save, remembering the first failure.
class SaveWriter : public pugi::xml_writer {
 public:
  explicit SaveWriter(VORNFileSave& save) : save_(save) {}
  void write(const void* data, size_t size) override {
    if (result_.IsSuccess()) result_ = save_.Write(data, size);
  }
  VORNResult result() const { return result_; }

 private:
  VORNFileSave& save_;
  VORNResult result_;
};

}  // namespace

struct NUVXmlDocWriter::Document {
  pugi::xml_document xml;
  pugi::xml_node root;
  // Header instructions in the order they precede the root.
  std::vector<std::pair<std::string, std::string>> headers;
  bool hasDocumentInfo = false;
  // Memory ran out while the document was built: it is missing parts and is
  // never saved.
  bool outOfMemory = false;

  // Sets the fields under the text rule of NUVXmlText; VORN_NO_DATA when the rule
  // changed one of them.
  VORNResult SetHeader(const char* target, NUVXmlHeaderText::Fields fields) {
    VORNResult result;
    for (auto& field : fields) {
      if (NUVXmlText::IsWritable(field.second)) continue;
      field.second = NUVXmlText::Writable(field.second);
      result = VORN_NO_DATA;
    }
    std::string text = NUVXmlHeaderText::Encode(fields);
    for (auto& header : headers) {
      if (header.first == target) {
        header.second = std::move(text);
        return result;
      }
    }
    headers.emplace_back(target, std::move(text));
    return result;
  }
};

NUVXmlDocWriter::NUVXmlDocWriter() : document_(std::make_unique<Document>()) {}
NUVXmlDocWriter::~NUVXmlDocWriter() = default;

VORNResult NUVXmlDocWriter::SetDocumentInfo(const NUVXmlDocumentInfo& info) {
  return Guarded([&] {
    return document_->SetHeader("kvoxml", {{"DocumentName", info.GetDocumentName().GetText()},
                                           {"VersionKey", info.GetVersionKey().GetText()},
                                           {"Version", info.GetVersionText().GetText()},
                                           {"VersionID", NumberText(info.GetVersionID())}});
  });
}

VORNResult NUVXmlDocWriter::SetReferenceInfo(const MOLUnicodeString& type,
                                             const MOLUnicodeString& path,
                                             const MOLUnicodeString& name,
                                             unsigned int identifier) {
  return Guarded([&] {
    return document_->SetHeader("kvoxml-reference", {{"Type", type.GetText()},
                                                     {"Path", path.GetText()},
                                                     {"Name", name.GetText()},
                                                     {"Identifier", NumberText(identifier)}});
  });
}

VORNResult NUVXmlDocWriter::SetProductInfo(const MOLUnicodeString& type,
                                           const MOLUnicodeString& path) {
  return Guarded([&] {
    return document_->SetHeader("kvoxml-product",
                                {{"Type", type.GetText()}, {"Path", path.GetText()}});
  });
}

VORNResult NUVXmlDocWriter::Initialize(const MOLUnicodeString& rootName, bool writeHeader) {
  document_->xml.reset();
  document_->root = pugi::xml_node();
  document_->outOfMemory = false;
  if (rootName.IsEmpty()) return VORN_NULL_ARGUMENT;
  const unsigned long long failures = NUVXmlGeneratorA::AllocationFailures();
  pugi::xml_node declaration = document_->xml.append_child(pugi::node_declaration);
  // The DOM refuses an append to a valid document only when it cannot allocate.
  bool complete = declaration.append_attribute("version").set_value("1.0") &&
                  declaration.append_attribute("encoding").set_value("UTF-8");
  if (writeHeader) {
    for (const auto& header : document_->headers) {
      pugi::xml_node pi = document_->xml.append_child(pugi::node_pi);
      complete =
          pi.set_name(header.first.c_str()) && pi.set_value(header.second.c_str()) && complete;
    }
  }
  document_->root = document_->xml.append_child(rootName.c_str());
  if (!complete || !document_->root || NUVXmlGeneratorA::AllocationFailures() != failures) {
    document_->outOfMemory = true;
    return VORN_NO_MEMORY;
  }
  return VORN_SUCCESS;
}

VORNResult NUVXmlDocWriter::Generate(NUVXmlGeneratorA& generator) {
  if (!document_->root) return VORN_NO_DATA;
  const unsigned long long failures = NUVXmlGeneratorA::AllocationFailures();
  VORNResult result = Guarded([&] {
    generator.docWriter_ = this;
    MOLIDOMElement_var main;
    VORNResult generated = generator.AddNode(MOLIDOMElement_var(document_->root.internal_object()),
                                             generator.GetMainNodeName(), main);
    if (generated.IsFailure()) return generated;
    generated &= generator.Generate(main);
    return generated;
  });
  if (result == VORN_NO_MEMORY || NUVXmlGeneratorA::AllocationFailures() != failures) {
    document_->outOfMemory = true;
    return VORN_NO_MEMORY;
  }
  return result;
}

std::string NUVXmlDocWriter::SaveToString() const {
  std::ostringstream out;
  document_->xml.save(out, kIndent, kFormat, pugi::encoding_utf8);
  return out.str();
}

VORNResult NUVXmlDocWriter::Save(const MOLUnicodeString& path) {
  lastError_.clear();
  if (document_->outOfMemory) {
    lastError_ = "out of memory";  // short enough to need no allocation
    return VORN_NO_MEMORY;
  }
  const VORNResult result = Guarded([&] {
    return VORNFileSave::Save(
        path.GetText(),
        [this](VORNFileSave& save) {
          SaveWriter writer(save);
          document_->xml.save(writer, kIndent, kFormat, pugi::encoding_utf8);
          return writer.result();
        },
        &lastError_);
  });
  if (result == VORN_NO_MEMORY) lastError_ = "out of memory";
  return result;
}

VORNResult NUVXmlDocWriter::SaveTo(VORNFileSave& save) const {
  if (document_->outOfMemory) return VORN_NO_MEMORY;
  return Guarded([&] {
    SaveWriter writer(save);
    document_->xml.save(writer, kIndent, kFormat, pugi::encoding_utf8);
    return writer.result();
  });
}

MOLIDOMElement_var NUVXmlDocWriter::GetRootElement() const {
  return MOLIDOMElement_var(document_->root.internal_object());
}
