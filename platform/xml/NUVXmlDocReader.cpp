#include <cerrno>
#include <cstdio>
#include <cstring>
#include <pugixml.hpp>

#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlAllocationGuard.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlHeaderText.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

namespace {

// Attribute values keep their tabs and line breaks, so that texts read back as
// written; processing instructions are kept for the header records.
constexpr unsigned int kParseFlags =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_pi;

// True when the buffer starts with a byte order mark of a UTF-16 or UTF-32 text,
// whose characters legitimately hold zero bytes.
bool IsWideEncoding(const unsigned char* p, std::size_t size) {
  if (size >= 4 && ((p[0] == 0 && p[1] == 0 && p[2] == 0xFE && p[3] == 0xFF) ||
                    (p[0] == 0xFF && p[1] == 0xFE && p[2] == 0 && p[3] == 0))) {
    return true;
  }
  return size >= 2 && ((p[0] == 0xFE && p[1] == 0xFF) || (p[0] == 0xFF && p[1] == 0xFE));
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

struct NUVXmlDocReader::Document {
  pugi::xml_document xml;
  bool loaded = false;
};

NUVXmlDocReader::NUVXmlDocReader() : document_(std::make_unique<Document>()) {}
NUVXmlDocReader::~NUVXmlDocReader() = default;

VORNResult NUVXmlDocReader::Initialize(const MOLUnicodeString& path) {
  return NUVXmlAllocationGuard::Run([&] { return Load(path); });
}

VORNResult NUVXmlDocReader::Load(const MOLUnicodeString& path) {
  document_->xml.reset();
  document_->loaded = false;
  lastError_.clear();
  const std::string name = path.GetText();
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.c_str(), "rb"));
  if (!file) {
    lastError_ = name + ": cannot open: " + std::strerror(errno);
    return VORN_IO_ERROR;
  }
  if (std::fseek(file.get(), 0, SEEK_END) != 0) {
    lastError_ = name + ": cannot read: " + std::strerror(errno);
    return VORN_IO_ERROR;
  }
  const long length = std::ftell(file.get());
  if (length < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) {
    lastError_ = name + ": cannot read: not a regular file";
    return VORN_IO_ERROR;
  }
  const auto size = static_cast<std::size_t>(length);
  if (size == 0) {
    lastError_ = name + ": empty file, not an XML document";
    return VORN_NOT_XML;
  }
  // The parser takes the buffer over and parses it in place.
  void* buffer = pugi::get_memory_allocation_function()(size);
  if (!buffer) {
    lastError_ = "out of memory";
    return VORN_NO_MEMORY;
  }
  if (std::fread(buffer, 1, size, file.get()) != size) {
    pugi::get_memory_deallocation_function()(buffer);
    lastError_ = name + ": cannot read: " + std::strerror(errno);
    return VORN_IO_ERROR;
  }
  return Parse(buffer, size, name);
}

VORNResult NUVXmlDocReader::InitializeFromMemory(const void* data, std::size_t size) {
  return NUVXmlAllocationGuard::Run([&] { return LoadFromMemory(data, size); });
}

VORNResult NUVXmlDocReader::LoadFromMemory(const void* data, std::size_t size) {
  document_->xml.reset();
  document_->loaded = false;
  lastError_.clear();
  if (!data || size == 0) {
    lastError_ = "empty input, not an XML document";
    return VORN_NOT_XML;
  }
  void* buffer = pugi::get_memory_allocation_function()(size);
  if (!buffer) {
    lastError_ = "out of memory";
    return VORN_NO_MEMORY;
  }
  std::memcpy(buffer, data, size);
  return Parse(buffer, size, "input");
}

namespace {

// What went wrong, in the parser's words unless the text simply stops: a document cut
// short reads as a tag mismatch at its end, which is told as what it is. The root is
// named, being the one element certainly left open (the parse keeps no record of which
// inner ones were closed). Nothing after the failure was parsed, so a '>' there means
// the text went on past it.
std::string ParseProblem(const pugi::xml_document& partial, const pugi::xml_parse_result& parsed,
                         const unsigned char* bytes, std::size_t size, bool wide) {
  if (parsed.status == pugi::status_ok) return "no root element";
  const auto at = static_cast<std::size_t>(parsed.offset);
  const pugi::xml_node root = partial.document_element();
  const bool endsEarly = !wide && root && at <= size &&
                         (parsed.status == pugi::status_end_element_mismatch ||
                          parsed.status == pugi::status_bad_end_element ||
                          parsed.status == pugi::status_bad_attribute ||
                          parsed.status == pugi::status_bad_start_element) &&
                         !std::memchr(bytes + at, '>', size - at);
  if (endsEarly) return std::string("ends before element ") + root.name() + " is closed";
  return parsed.description();
}

}  // namespace

VORNResult NUVXmlDocReader::Parse(void* buffer, std::size_t size, const std::string& source) {
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  const bool wide = IsWideEncoding(bytes, size);
  if (!wide) {
    if (const void* nul = std::memchr(bytes, 0, size)) {
      pugi::get_memory_deallocation_function()(buffer);
      char offset[NUVNumberText::kBufferSize];
      NUVNumberText::Format(
          offset, static_cast<unsigned long long>(static_cast<const unsigned char*>(nul) - bytes));
      lastError_ = source + ": not an XML document: NUL byte at offset " + offset;
      return VORN_NOT_XML;
    }
  }
  const pugi::xml_parse_result parsed =
      document_->xml.load_buffer_inplace_own(buffer, size, kParseFlags, pugi::encoding_auto);
  if (parsed.status == pugi::status_out_of_memory) {
    document_->xml.reset();
    lastError_ = "out of memory";
    return VORN_NO_MEMORY;
  }
  if (parsed.status != pugi::status_ok || !document_->xml.document_element()) {
    char offset[NUVNumberText::kBufferSize];
    NUVNumberText::Format(offset, static_cast<long long>(parsed.offset));
    lastError_ = source + ": not a complete XML document: " +
                 ParseProblem(document_->xml, parsed, bytes, size, wide) + " at offset " + offset;
    document_->xml.reset();
    return VORN_NOT_XML;
  }
  document_->loaded = true;
  return VORN_SUCCESS;
}

VORNResult NUVXmlDocReader::Restore(NUVXmlRestoratorA& restorator) {
  if (!document_->loaded) return VORN_NO_DATA;
  return NUVXmlAllocationGuard::Run([&]() -> VORNResult {
    const MOLUnicodeString name = restorator.GetMainNodeName();
    const pugi::xml_node main = document_->xml.document_element().child(name.c_str());
    if (!main) return VORN_NO_DATA;
    return restorator.Restore(MOLIDOMElement_var(main.internal_object()));
  });
}

VORNResult NUVXmlDocReader::Restore(NUVXmlRestoratorA& restorator, const char* rootName) {
  if (!document_->loaded) return VORN_NO_DATA;
  if (!rootName || std::strcmp(document_->xml.document_element().name(), rootName) != 0) {
    return VORN_NO_DATA;
  }
  return Restore(restorator);
}

bool NUVXmlDocReader::IsLoaded() const { return document_->loaded; }

MOLIDOMElement_var NUVXmlDocReader::GetRootElement() const {
  if (!document_->loaded) return MOLIDOMElement_var();
  return MOLIDOMElement_var(document_->xml.document_element().internal_object());
}

bool NUVXmlDocReader::GetDocumentInfo(NUVXmlDocumentInfo& info) const {
  if (!document_->loaded) return false;
  const pugi::xml_node pi = document_->xml.find_child([](pugi::xml_node n) {
    return n.type() == pugi::node_pi && std::strcmp(n.name(), "kvoxml") == 0;
  });
  if (!pi) return false;
  NUVXmlHeaderText::Fields fields;
  if (!NUVXmlHeaderText::Decode(pi.value(), fields)) return false;
  std::string name, key, version;
  unsigned int id = 0;
  for (const auto& field : fields) {
    if (field.first == "DocumentName") name = field.second;
    if (field.first == "VersionKey") key = field.second;
    if (field.first == "Version") version = field.second;
    if (field.first == "VersionID") NUVNumberText::Parse(field.second, id);
  }
  info = NUVXmlDocumentInfo(name, key, version, id);
  return true;
}
