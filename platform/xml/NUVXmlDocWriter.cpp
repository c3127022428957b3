#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>
#include <kvoxml/platform/xml/NUVXmlHeaderText.h>

namespace {

constexpr const char* kIndent = "\t";
constexpr unsigned int kFormat = pugi::format_indent;

std::string NumberText(unsigned int value) {
  char buffer[NUVNumberText::kBufferSize];
  return std::string(buffer, NUVNumberText::Format(buffer, value));
}

// Writes the serialised document to a file descriptor, remembering the first error.
class FileWriter : public pugi::xml_writer {
 public:
  explicit FileWriter(int fd) : fd_(fd) {}
  void write(const void* data, size_t size) override {
    if (error_) return;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
      const ssize_t n = ::write(fd_, p, size);
      if (n < 0) {
        if (errno == EINTR) continue;
        error_ = errno;
        return;
      }
      p += n;
      size -= static_cast<size_t>(n);
    }
  }
  int error() const { return error_; }

 private:
  int fd_;
  int error_ = 0;
};

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

struct NUVXmlDocWriter::Document {
  pugi::xml_document xml;
  pugi::xml_node root;
  // Header instructions in the order they precede the root.
  std::vector<std::pair<std::string, std::string>> headers;
  bool hasDocumentInfo = false;

  void SetHeader(const char* target, const NUVXmlHeaderText::Fields& fields) {
    std::string text = NUVXmlHeaderText::Encode(fields);
    for (auto& header : headers) {
      if (header.first == target) {
        header.second = std::move(text);
        return;
      }
    }
    headers.emplace_back(target, std::move(text));
  }
};

NUVXmlDocWriter::NUVXmlDocWriter() : document_(std::make_unique<Document>()) {}
NUVXmlDocWriter::~NUVXmlDocWriter() = default;

VORNResult NUVXmlDocWriter::SetDocumentInfo(const NUVXmlDocumentInfo& info) {
  document_->SetHeader("kvoxml", {{"DocumentName", info.GetDocumentName().GetText()},
                                  {"VersionKey", info.GetVersionKey().GetText()},
                                  {"Version", info.GetVersionText().GetText()},
                                  {"VersionID", NumberText(info.GetVersionID())}});
  return VORN_SUCCESS;
}

VORNResult NUVXmlDocWriter::SetReferenceInfo(const MOLUnicodeString& type,
                                             const MOLUnicodeString& path,
                                             const MOLUnicodeString& name,
                                             unsigned int identifier) {
  document_->SetHeader("kvoxml-reference", {{"Type", type.GetText()},
                                            {"Path", path.GetText()},
                                            {"Name", name.GetText()},
                                            {"Identifier", NumberText(identifier)}});
  return VORN_SUCCESS;
}

VORNResult NUVXmlDocWriter::SetProductInfo(const MOLUnicodeString& type,
                                           const MOLUnicodeString& path) {
  document_->SetHeader("kvoxml-product", {{"Type", type.GetText()}, {"Path", path.GetText()}});
  return VORN_SUCCESS;
}

VORNResult NUVXmlDocWriter::Initialize(const MOLUnicodeString& rootName, bool writeHeader) {
  document_->xml.reset();
  document_->root = pugi::xml_node();
  if (rootName.IsEmpty()) return VORN_NULL_ARGUMENT;
  pugi::xml_node declaration = document_->xml.append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("UTF-8");
  if (writeHeader) {
    for (const auto& header : document_->headers) {
      pugi::xml_node pi = document_->xml.append_child(pugi::node_pi);
      pi.set_name(header.first.c_str());
      pi.set_value(header.second.c_str());
    }
  }
  document_->root = document_->xml.append_child(rootName.c_str());
  return document_->root ? VORN_SUCCESS : VORN_NO_DATA;
}

VORNResult NUVXmlDocWriter::Generate(NUVXmlGeneratorA& generator) {
  if (!document_->root) return VORN_NO_DATA;
  generator.docWriter_ = this;
  MOLIDOMElement_var main;
  VORNResult result = generator.AddNode(MOLIDOMElement_var(document_->root.internal_object()),
                                        generator.GetMainNodeName(), main);
  if (result.IsFailure()) return result;
  result &= generator.Generate(main);
  return result;
}

std::string NUVXmlDocWriter::SaveToString() const {
  std::ostringstream out;
  document_->xml.save(out, kIndent, kFormat, pugi::encoding_utf8);
  return out.str();
}

VORNResult NUVXmlDocWriter::SaveInto(const std::string& target) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) {
    lastError_ = "cannot write " + target + ": " + std::strerror(errno);
    return VORN_IO_ERROR;
  }
  FileWriter writer(fd);
  document_->xml.save(writer, kIndent, kFormat, pugi::encoding_utf8);
  int error = writer.error();
  if (::close(fd) != 0 && !error) error = errno;
  if (error) {
    lastError_ = "cannot write " + target + ": " + std::strerror(error);
    return VORN_IO_ERROR;
  }
  return VORN_SUCCESS;
}

VORNResult NUVXmlDocWriter::Save(const MOLUnicodeString& path) {
  lastError_.clear();
  std::string target = path.GetText();
  if (target.empty()) {
    lastError_ = "no file path given";
    return VORN_NULL_ARGUMENT;
  }
  // A link is followed, so that the file it names is replaced and the link stays.
  struct stat link {};
  if (::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    if (char* resolved = ::realpath(target.c_str(), nullptr)) {
      target = resolved;
      std::free(resolved);
    }
  }
  // A device, pipe or socket is written into; renaming over it would replace it.
  struct stat kind {};
  if (::stat(target.c_str(), &kind) == 0 && !S_ISREG(kind.st_mode)) {
    if (S_ISDIR(kind.st_mode)) {
      lastError_ = "cannot write " + target + ": it is a folder";
      return VORN_IO_ERROR;
    }
    return SaveInto(target);
  }
  std::string temp = FolderOf(target) + "/.kvoxml-save-XXXXXX";
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    lastError_ = "cannot create a file in the folder of " + target + ": " + std::strerror(errno);
    return VORN_IO_ERROR;
  }
  temp = name.data();

  struct stat existing {};
  const mode_t mode =
      ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode();
  FileWriter writer(fd);
  document_->xml.save(writer, kIndent, kFormat, pugi::encoding_utf8);
  int error = writer.error();
  if (!error && ::fchmod(fd, mode) != 0) error = errno;
  if (!error && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error) {
    ::unlink(temp.c_str());
    lastError_ = "cannot write " + target + ": " + std::strerror(error);
    return VORN_IO_ERROR;
  }
  // Make the rename itself durable; a failure here no longer endangers the file.
  const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return VORN_SUCCESS;
}

MOLIDOMElement_var NUVXmlDocWriter::GetRootElement() const {
  return MOLIDOMElement_var(document_->root.internal_object());
}
