#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <pugixml.hpp>
#include <thread>
#include <vector>

#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlAllocationGuard.h>
#include <kvoxml/platform/xml/NUVXmlDiagnostics.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlHeaderText.h>
#include <kvoxml/platform/xml/NUVXmlInputEnd.h>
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

// A buffer from the parser's allocator, which the parser takes over; freed here
// unless released to it.
class ParseBuffer {
 public:
  ParseBuffer() = default;
  ParseBuffer(const ParseBuffer&) = delete;
  ParseBuffer& operator=(const ParseBuffer&) = delete;
  ~ParseBuffer() {
    if (data_) pugi::get_memory_deallocation_function()(data_);
  }
  // Makes room for capacity bytes, keeping what is held; false when memory is out.
  bool Reserve(std::size_t capacity) {
    if (capacity <= capacity_) return true;
    void* grown = pugi::get_memory_allocation_function()(capacity);
    if (!grown) return false;
    if (size_ > 0) std::memcpy(grown, data_, size_);
    if (data_) pugi::get_memory_deallocation_function()(data_);
    data_ = static_cast<unsigned char*>(grown);
    capacity_ = capacity;
    return true;
  }
  unsigned char* End() { return data_ + size_; }
  std::size_t Room() const { return capacity_ - size_; }
  void Grow(std::size_t by) { size_ += by; }
  std::size_t Size() const { return size_; }
  const unsigned char* Data() const { return data_; }
  void* Release() {
    void* data = data_;
    data_ = nullptr;
    size_ = capacity_ = 0;
    return data;
  }

 private:
  unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// The line and column of offset in text of size bytes, both from 1.
void PositionInBytes(const unsigned char* text, std::size_t size, std::size_t offset,
                     std::size_t& line, std::size_t& column) {
  if (offset > size) offset = size;
  line = 1;
  std::size_t lineStart = 0;
  for (const unsigned char* p = text;
       (p = static_cast<const unsigned char*>(std::memchr(p, '\n', offset - (p - text)))); ++p) {
    ++line;
    lineStart = static_cast<std::size_t>(p - text) + 1;
  }
  column = offset - lineStart + 1;
}

std::string PositionText(std::size_t line, std::size_t column) {
  char number[NUVNumberText::kBufferSize];
  NUVNumberText::Format(number, static_cast<unsigned long long>(line));
  std::string text = number;
  NUVNumberText::Format(number, static_cast<unsigned long long>(column));
  return text + ":" + number;
}

}  // namespace

// The parser changes the text it loads in place (it ends names and values there and
// replaces references), so lines are counted in the file itself, read again: a
// count of the line breaks before each block, and the block asked about.
struct NUVXmlDocReader::LineIndex {
  static constexpr std::size_t kBlock = std::size_t{1} << 16;

  std::string path;
  std::size_t size = 0;
  bool built = false;
  bool usable = false;
  // For an input that cannot be read again: the offset of every line break.
  bool kept = false;
  std::vector<std::size_t> breaks;

  bool CanFind() const { return kept || !path.empty(); }

  void Keep(const unsigned char* text, std::size_t from, std::size_t to) {
    for (const unsigned char* p = text + from;
         (p = static_cast<const unsigned char*>(std::memchr(p, '\n', to - (p - text)))); ++p) {
      breaks.push_back(static_cast<std::size_t>(p - text));
    }
  }

  bool FindKept(std::size_t offset, std::size_t& line, std::size_t& column) const {
    if (offset >= size) return false;
    const auto before = std::lower_bound(breaks.begin(), breaks.end(), offset);
    line = static_cast<std::size_t>(before - breaks.begin()) + 1;
    column = offset - (before == breaks.begin() ? 0 : *(before - 1) + 1) + 1;
    return true;
  }
  std::vector<std::size_t> linesBefore;
  std::vector<unsigned char> block;
  std::size_t blockNumber = static_cast<std::size_t>(-1);
  std::size_t blockSize = 0;

  bool Build() {
    built = true;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    std::vector<unsigned char> buffer(kBlock);
    std::size_t total = 0, lines = 0;
    for (;;) {
      const std::size_t got = std::fread(buffer.data(), 1, kBlock, file.get());
      if (got == 0) break;
      linesBefore.push_back(lines);
      for (std::size_t i = 0; i < got; ++i) lines += buffer[i] == '\n';
      total += got;
      if (got < kBlock) break;
    }
    usable = total == size;
    return usable;
  }

  bool Read(std::size_t number) {
    if (number == blockNumber) return true;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file || std::fseek(file.get(), static_cast<long>(number * kBlock), SEEK_SET) != 0) {
      return false;
    }
    block.resize(kBlock);
    blockSize = std::fread(block.data(), 1, kBlock, file.get());
    blockNumber = number;
    return true;
  }

  bool Find(std::size_t offset, std::size_t& line, std::size_t& column) {
    if (kept) return FindKept(offset, line, column);
    if (!built) Build();
    if (!usable || offset >= size) return false;
    std::size_t number = offset / kBlock;
    if (!Read(number)) return false;
    const std::size_t within = offset - number * kBlock;
    std::size_t count = 0;
    for (std::size_t i = 0; i < within && i < blockSize; ++i) count += block[i] == '\n';
    line = linesBefore[number] + count + 1;
    // The column counts back to the line break before offset, which may lie in an
    // earlier block.
    std::size_t back = within;
    for (;;) {
      while (back > 0 && block[back - 1] != '\n') --back;
      if (back > 0 || number == 0) break;
      --number;
      if (!Read(number)) return false;
      back = blockSize;
    }
    column = offset - (number * kBlock + back) + 1;
    return true;
  }
};

struct NUVXmlDocReader::Document {
  pugi::xml_document xml;
  bool loaded = false;
  // With long lists kept out: the text they are parsed from, the parser's buffer,
  // and the name of the file it came from, for a parse in full.
  std::unique_ptr<NUVXmlLongLists> lists;
  void* text = nullptr;
  std::size_t size = 0;
  std::string source;

  ~Document() { Clear(); }
  void Clear() {
    xml.reset();
    loaded = false;
    lists.reset();
    if (text) pugi::get_memory_deallocation_function()(text);
    text = nullptr;
    size = 0;
    source.clear();
  }
};

int NUVXmlDocReader::GetDefaultThreads() {
  const unsigned int cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : (cores > 8 ? 8 : static_cast<int>(cores));
}

NUVXmlDocReader::NUVXmlDocReader()
    : document_(std::make_unique<Document>()), threads_(GetDefaultThreads()) {}
NUVXmlDocReader::~NUVXmlDocReader() = default;

VORNResult NUVXmlDocReader::Initialize(const MOLUnicodeString& path) {
  return NUVXmlAllocationGuard::Run([&] { return Load(path); });
}

VORNResult NUVXmlDocReader::Load(const MOLUnicodeString& path) {
  document_->Clear();
  lastError_.clear();
  lastErrorLine_ = lastErrorColumn_ = 0;
  lines_ = std::make_unique<LineIndex>();
  const std::string name = path.GetText();
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.c_str(), "rb"));
  if (!file) {
    lastError_ = name + ": cannot open: " + std::strerror(errno);
    return VORN_IO_ERROR;
  }
  struct stat status {};
  if (::fstat(::fileno(file.get()), &status) != 0) {
    lastError_ = name + ": cannot read: " + std::strerror(errno);
    return VORN_IO_ERROR;
  }
  if (S_ISDIR(status.st_mode)) {
    lastError_ = name + ": is a folder, not a document";
    return VORN_IO_ERROR;
  }
  // A regular file that tells its size is read at once into a buffer of that size
  // (one byte more, to see its end) and can be read again for the lines; anything
  // else is read in growing blocks, its line breaks kept on the way.
  const bool sized = S_ISREG(status.st_mode) && status.st_size > 0;
  const std::size_t limit = maxInputSize_;
  constexpr std::size_t kBlock = std::size_t{1} << 16;
  const auto tooLarge = [&] {
    char number[NUVNumberText::kBufferSize];
    NUVNumberText::Format(number, static_cast<unsigned long long>(limit));
    lastError_ =
        name + ": cannot read: longer than " + number + " bytes, the most a document may hold";
    return VORN_NO_MEMORY;
  };
  if (sized && static_cast<std::uintmax_t>(status.st_size) > limit) return tooLarge();
  // Room for one byte past the limit tells an input that goes on past it.
  const auto onePast = [](std::size_t bytes) {
    return bytes < (std::numeric_limits<std::size_t>::max)() ? bytes + 1 : bytes;
  };
  ParseBuffer buffer;
  if (!buffer.Reserve(sized ? onePast(static_cast<std::size_t>(status.st_size)) : kBlock)) {
    lastError_ = "out of memory";
    return VORN_NO_MEMORY;
  }
  lines_->kept = !sized;
  NUVXmlInputEnd end(limit);
  for (;;) {
    if (buffer.Room() == 0) {
      if (end.TooLarge()) return tooLarge();
      const std::size_t capacity = buffer.Size() > limit / 2 ? onePast(limit) : buffer.Size() * 2;
      if (!buffer.Reserve(capacity)) {
        lastError_ = "out of memory";
        return VORN_NO_MEMORY;
      }
    }
    const std::size_t before = buffer.Size();
    const std::size_t got = std::fread(buffer.End(), 1, buffer.Room(), file.get());
    buffer.Grow(got);
    if (got == 0) {
      if (std::ferror(file.get())) {
        lastError_ = name + ": cannot read: " + std::strerror(errno);
        return VORN_IO_ERROR;
      }
      break;
    }
    const bool ended = end.Take(buffer.Data() + before, got);
    if (end.TooLarge()) return tooLarge();
    if (!sized) {
      lines_->Keep(buffer.Data(), before, buffer.Size());
      // What was read up to a NUL byte is refused at its place.
      if (ended) break;
    }
  }
  const std::size_t size = buffer.Size();
  lines_->path = sized ? name : std::string();
  lines_->size = size;
  if (size == 0) {
    lastError_ = name + ": empty file, not an XML document";
    return VORN_NOT_XML;
  }
  // The parser takes the buffer over and parses it in place.
  return Parse(buffer.Release(), size, name, nullptr);
}

bool NUVXmlDocReader::IsWideText(const void* text, std::size_t size) {
  return text && IsWideEncoding(static_cast<const unsigned char*>(text), size);
}

VORNResult NUVXmlDocReader::InitializeFromMemory(const void* data, std::size_t size) {
  return NUVXmlAllocationGuard::Run([&] { return LoadFromMemory(data, size); });
}

VORNResult NUVXmlDocReader::LoadFromMemory(const void* data, std::size_t size) {
  document_->Clear();
  lastError_.clear();
  lastErrorLine_ = lastErrorColumn_ = 0;
  lines_ = std::make_unique<LineIndex>();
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
  return Parse(buffer, size, "input", data);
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

VORNResult NUVXmlDocReader::Parse(void* buffer, std::size_t size, const std::string& source,
                                  const void* original) {
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  const bool wide = IsWideEncoding(bytes, size);
  if (!wide) {
    if (const void* nul = std::memchr(bytes, 0, size)) {
      std::size_t line = 0, column = 0;
      PositionInBytes(bytes, size,
                      static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - bytes),
                      line, column);
      pugi::get_memory_deallocation_function()(buffer);
      lastErrorLine_ = line;
      lastErrorColumn_ = column;
      lastError_ = source + ":" + PositionText(line, column) + ": not an XML document: NUL byte";
      return VORN_NOT_XML;
    }
  }
  if (longKindCount_ > 0 && !wide && ParseWithoutLists(buffer, size, source)) {
    return VORN_SUCCESS;
  }
  return ParseWhole(buffer, size, source, original);
}

bool NUVXmlDocReader::ParseWithoutLists(void* buffer, std::size_t size, const std::string& source) {
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  try {
    // A list whose start tag is not an element where a kind's list is (one in a
    // comment, or under another parent) stays in the text of a second cut.
    std::vector<std::size_t> keep;
    for (int attempt = 0;; ++attempt) {
      void* skeleton = nullptr;
      std::size_t skeletonSize = 0;
      std::unique_ptr<NUVXmlLongLists> lists =
          NUVXmlLongLists::Cut(bytes, size, longKinds_, longKindCount_, longLeastBytes_,
                               kParseFlags, keep, skeleton, skeletonSize);
      if (!lists) return false;
      // The text around the lists starts as the whole does, so its encoding is found
      // alike; the parts are parsed as UTF-8, so nothing else is cut. The parser
      // takes the skeleton over.
      const pugi::xml_parse_result parsed = document_->xml.load_buffer_inplace_own(
          skeleton, skeletonSize, kParseFlags, pugi::encoding_auto);
      const pugi::xml_node root = document_->xml.document_element();
      if (parsed.status != pugi::status_ok || parsed.encoding != pugi::encoding_utf8 || !root ||
          (longMain_ && !root.child(longMain_))) {
        document_->xml.reset();
        return false;
      }
      std::vector<std::size_t> untied;
      if (!lists->Tie(MOLIDOMElement_var(root.internal_object()), longKinds_, longKindCount_,
                      untied)) {
        document_->xml.reset();
        if (attempt > 0) return false;
        keep = std::move(untied);
        continue;
      }
      lists->SetThreads(threads_);
      if (!lists->CheckAll(threads_)) {
        document_->xml.reset();
        return false;
      }
      document_->lists = std::move(lists);
      break;
    }
  } catch (const std::bad_alloc&) {
    // Parsed as a whole, which tells whether the document fits.
    document_->xml.reset();
    return false;
  }
  document_->text = buffer;
  document_->size = size;
  document_->source = source;
  document_->loaded = true;
  return true;
}

VORNResult NUVXmlDocReader::ParseWhole(void* buffer, std::size_t size, const std::string& source,
                                       const void* original) {
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  const bool wide = IsWideEncoding(bytes, size);
  const pugi::xml_parse_result parsed =
      document_->xml.load_buffer_inplace_own(buffer, size, kParseFlags, pugi::encoding_auto);
  if (parsed.status == pugi::status_out_of_memory) {
    document_->xml.reset();
    lastError_ = "out of memory";
    return VORN_NO_MEMORY;
  }
  if (parsed.status != pugi::status_ok || !document_->xml.document_element()) {
    // The parsed text is changed in place; the place is found in what was loaded.
    const auto at = static_cast<std::size_t>(parsed.offset < 0 ? 0 : parsed.offset);
    std::size_t line = 0, column = 0;
    bool known = true;
    if (original) {
      PositionInBytes(static_cast<const unsigned char*>(original), size, at, line, column);
    } else {
      known = lines_->Find(at < size ? at : size - 1, line, column);
      if (known && at >= size) ++column;
    }
    if (known) {
      lastErrorLine_ = line;
      lastErrorColumn_ = column;
    }
    lastError_ =
        source + (known ? ":" + PositionText(line, column) : std::string()) +
        ": not a complete XML document: " + ParseProblem(document_->xml, parsed, bytes, size, wide);
    document_->xml.reset();
    return VORN_NOT_XML;
  }
  document_->loaded = true;
  return VORN_SUCCESS;
}

const NUVXmlLongLists* NUVXmlDocReader::GetLongLists() const { return document_->lists.get(); }

VORNResult NUVXmlDocReader::LoadInFull() {
  if (!document_->loaded) return VORN_NO_DATA;
  if (!document_->lists) return VORN_SUCCESS;
  void* const text = document_->text;
  const std::size_t size = document_->size;
  const std::string source = std::move(document_->source);
  document_->text = nullptr;
  document_->Clear();
  return NUVXmlAllocationGuard::Run([&] { return ParseWhole(text, size, source, nullptr); });
}

VORNResult NUVXmlDocReader::RestoreMain(NUVXmlRestoratorA& restorator) {
  const MOLUnicodeString name = restorator.GetMainNodeName();
  const pugi::xml_node main = document_->xml.document_element().child(name.c_str());
  if (!main) return VORN_NO_DATA;
  if (NUVXmlDiagnostics* diagnostics = restorator.GetDiagnostics()) diagnostics->StartRead();
  // The lists are the restorator's for this read only.
  struct Lend {
    NUVXmlRestoratorA& restorator;
    ~Lend() { restorator.SetLongLists(nullptr); }
  } lend{restorator};
  restorator.SetLongLists(document_->lists.get());
  const VORNResult result = restorator.Restore(MOLIDOMElement_var(main.internal_object()));
  if (NUVXmlDiagnostics* diagnostics = restorator.GetDiagnostics()) Locate(*diagnostics);
  return result;
}

VORNResult NUVXmlDocReader::Restore(NUVXmlRestoratorA& restorator) {
  if (!document_->loaded) return VORN_NO_DATA;
  return NUVXmlAllocationGuard::Run([&]() -> VORNResult {
    NUVXmlDiagnostics* const diagnostics = restorator.GetDiagnostics();
    const std::size_t entries = diagnostics ? diagnostics->GetEntries().size() : 0;
    const std::size_t dropped = diagnostics ? diagnostics->GetDroppedCount() : 0;
    const VORNResult result = RestoreMain(restorator);
    const NUVXmlLongLists* lists = document_->lists.get();
    if (!lists || !lists->IsFullDocumentAsked()) return result;
    // A list that could not be read from its parts: the document is read again as
    // a whole, which tells what it holds, and what the first read recorded goes.
    if (diagnostics) diagnostics->Rewind(entries, dropped);
    const VORNResult full = LoadInFull();
    if (full.IsFailure()) return full;
    restorator.OnReadAgain();
    return RestoreMain(restorator);
  });
}

VORNResult NUVXmlDocReader::RestoreOnce(NUVXmlRestoratorA& restorator) {
  if (!document_->loaded) return VORN_NO_DATA;
  return NUVXmlAllocationGuard::Run([&] { return RestoreMain(restorator); });
}

VORNResult NUVXmlDocReader::Restore(NUVXmlRestoratorA& restorator, const char* rootName) {
  if (!document_->loaded) return VORN_NO_DATA;
  if (!rootName || std::strcmp(document_->xml.document_element().name(), rootName) != 0) {
    return VORN_NO_DATA;
  }
  return Restore(restorator);
}

bool NUVXmlDocReader::GetPosition(std::size_t offset, std::size_t& line,
                                  std::size_t& column) const {
  if (!document_->loaded || !lines_ || !lines_->CanFind()) return false;
  if (document_->lists) offset = document_->lists->TextOffset(offset);
  return lines_->Find(offset, line, column);
}

bool NUVXmlDocReader::GetPosition(const MOLIDOMElement_var& element, std::size_t& line,
                                  std::size_t& column) const {
  const std::size_t offset = NUVXmlElementPath::OffsetOf(element);
  return offset != static_cast<std::size_t>(-1) && GetPosition(offset, line, column);
}

void NUVXmlDocReader::Locate(NUVXmlDiagnostics& diagnostics) const {
  for (NUVXmlDiagnostics::Entry& entry : diagnostics.Entries()) {
    if (entry.line != 0 || entry.offset == static_cast<std::size_t>(-1)) continue;
    std::size_t line = 0, column = 0;
    if (GetPosition(entry.offset, line, column)) {
      entry.line = line;
      entry.column = column;
    }
  }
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
  // Moved, not copied: a header name may be as long as the file.
  for (auto& field : fields) {
    if (field.first == "DocumentName") name = std::move(field.second);
    if (field.first == "VersionKey") key = std::move(field.second);
    if (field.first == "Version") version = std::move(field.second);
    if (field.first == "VersionID") NUVNumberText::Parse(field.second, id);
  }
  info = NUVXmlDocumentInfo(std::move(name), std::move(key), std::move(version), id);
  return true;
}
