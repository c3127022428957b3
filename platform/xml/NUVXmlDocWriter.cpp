/*
 * Builds one XML document as a pugixml tree and turns it into text for a file, a caller's save or
 * a string. Initialize clears the tree and lays down the declaration, the stored header records
 * and the root; Generate then adds one element under that root for its generator to fill. In
 * stream mode the long item runs live outside the tree, and a comment holding a run's index marks
 * its place. Allocation failures while building set outOfMemory, which blocks Save and SaveTo
 * until the next Initialize.
 */
#include <charconv>
#include <pugixml.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include <kvoxml/platform/base/VORNFileSave.h>
#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlAllocationGuard.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>
#include <kvoxml/platform/xml/NUVXmlHeaderText.h>
#include <kvoxml/platform/xml/NUVXmlItemRun.h>
#include <kvoxml/platform/xml/NUVXmlSerializer.h>
#include <kvoxml/platform/xml/NUVXmlText.h>

namespace {

constexpr const char* kIndent = "\t";
constexpr unsigned int kFormat = pugi::format_indent;

// Generate and Save compare the result with VORN_NO_MEMORY, so work that may allocate goes through
// here instead of letting a std::bad_alloc, such as the one ItemRun throws, reach the caller.
template <typename Body>
VORNResult Guarded(Body&& body) {
  return NUVXmlAllocationGuard::Run(static_cast<Body&&>(body));
}

std::string NumberText(unsigned int value) {
  char buffer[NUVNumberText::kBufferSize];
  return std::string(buffer, NUVNumberText::Format(buffer, value));
}

// Hands the document's text to a file save, keeping the first failure.
VORNResult WriteInto(
    VORNFileSave& save,
    const std::function<VORNResult(const std::function<bool(const char*, std::size_t)>&)>& write) {
  // Write reports just VORN_IO_ERROR when the sink returns false, so the status of the failed
  // save.Write is kept aside here and wins over it.
  VORNResult result;
  const VORNResult written = write([&](const char* data, std::size_t size) {
    result = save.Write(data, size);
    return result.IsSuccess();
  });
  return result.IsFailure() ? result : written;
}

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
  // The item runs of a streamed document; a run's comment in the DOM holds its
  // position here.
  std::vector<std::unique_ptr<NUVXmlItemRun>> runs;

  // Maps a placeholder's text back to its run. The whole text must be one decimal number below
  // runs.size(): with three runs, "2" gives the last one, while "3", "2a" and an empty text give
  // null.
  const NUVXmlItemRun* Run(const char* value) const {
    std::size_t index = 0;
    const char* end = value + std::char_traits<char>::length(value);
    const auto parsed = std::from_chars(value, end, index);
    if (parsed.ec != std::errc() || parsed.ptr != end || index >= runs.size()) return nullptr;
    return runs[index].get();
  }

  // Sets the fields under the text rule of NUVXmlText; VORN_NO_DATA when the rule
  // changed one of them.
  VORNResult SetHeader(const char* target, NUVXmlHeaderText::Fields fields) {
    VORNResult result;
    // The fields came by value, so the rule alters this copy. A changed field is still stored;
    // VORN_NO_DATA merely tells the caller about it.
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

// hardware_concurrency may return 0 when the count is unknown, which leaves the save on the
// calling thread.
NUVXmlDocWriter::NUVXmlDocWriter(Mode mode)
    : document_(std::make_unique<Document>()),
      mode_(mode),
      saveThreads_(std::thread::hardware_concurrency()) {}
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

// The stored headers survive the reset and serve later documents too. An empty rootName is refused
// after the old content is gone, which leaves no root, so Generate then returns VORN_NO_DATA.
VORNResult NUVXmlDocWriter::Initialize(const MOLUnicodeString& rootName, bool writeHeader) {
  document_->xml.reset();
  document_->runs.clear();
  document_->root = pugi::xml_node();
  document_->outOfMemory = false;
  if (rootName.IsEmpty()) return VORN_NULL_ARGUMENT;
  // Compared again at the end, so that an allocation failure counted in between is noticed even
  // when no call here returned it.
  const unsigned long long failures = NUVXmlGeneratorA::AllocationFailures();
  pugi::xml_node declaration = document_->xml.append_child(pugi::node_declaration);
  // The DOM refuses an append to a valid document only when it cannot allocate.
  bool complete = declaration.append_attribute("version").set_value("1.0") &&
                  declaration.append_attribute("encoding").set_value("UTF-8");
  if (writeHeader) {
    for (const auto& header : document_->headers) {
      pugi::xml_node pi = document_->xml.append_child(pugi::node_pi);
      // complete stands last, so a record is still filled in after an earlier failure, and that
      // failure is not overwritten.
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

// A failure other than lack of memory is returned without setting outOfMemory, so the document can
// still be saved with whatever the generator had added.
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
  // The counter also catches a generator that met an allocation failure and yet returned success.
  if (result == VORN_NO_MEMORY || NUVXmlGeneratorA::AllocationFailures() != failures) {
    document_->outOfMemory = true;
    return VORN_NO_MEMORY;
  }
  return result;
}

VORNResult NUVXmlDocWriter::Write(const std::function<bool(const char*, std::size_t)>& sink) const {
  if (mode_ == Mode::kStream) {
    const Document& document = *document_;
    const bool written = NUVXmlSerializer::Write(
        document_->xml.internal_object(),
        [&document](const char* value) { return document.Run(value); }, sink, saveThreads_);
    return written ? VORN_SUCCESS : VORN_IO_ERROR;
  }
  // pugixml's save cannot be stopped from its writer, so after the first refusal ok stays false
  // and the remaining chunks are dropped without calling sink.
  struct Forward : pugi::xml_writer {
    explicit Forward(const std::function<bool(const char*, std::size_t)>& to) : sink(to) {}
    void write(const void* data, size_t size) override {
      if (ok) ok = sink(static_cast<const char*>(data), size);
    }
    const std::function<bool(const char*, std::size_t)>& sink;
    bool ok = true;
  } forward(sink);
  document_->xml.save(forward, kIndent, kFormat, pugi::encoding_utf8);
  return forward.ok ? VORN_SUCCESS : VORN_IO_ERROR;
}

// Items share a run only while its placeholder is still the parent's last child. Once another node
// has been appended a new run starts, since adding to the old one would put the items before that
// node.
NUVXmlItemRun& NUVXmlDocWriter::ItemRun(const MOLIDOMElement_var& parent, int depth,
                                        pugi::xml_node_struct*& placeholder,
                                        NUVXmlItemRun*& current) {
  pugi::xml_node node(parent.GetNode());
  if (placeholder && current && node.last_child().internal_object() == placeholder) {
    return *current;
  }
  auto run = std::make_unique<NUVXmlItemRun>(depth);
  char index[NUVNumberText::kBufferSize];
  // Taken before push_back, so the index equals the new run's position: with two runs stored, the
  // comment reads "2" and the run becomes runs[2].
  NUVNumberText::Format(index, static_cast<unsigned long long>(document_->runs.size()));
  pugi::xml_node comment = node.append_child(pugi::node_comment);
  if (!comment || !comment.set_value(index)) throw std::bad_alloc();
  document_->runs.push_back(std::move(run));
  placeholder = comment.internal_object();
  // The vector holds pointers, so a run keeps its address when the vector grows, and current stays
  // usable until Initialize clears the runs.
  current = document_->runs.back().get();
  return *current;
}

std::string NUVXmlDocWriter::SaveToString() const {
  if (mode_ == Mode::kStream) {
    std::string out;
    Write([&out](const char* data, std::size_t size) {
      out.append(data, size);
      return true;
    });
    return out;
  }
  std::ostringstream out;
  document_->xml.save(out, kIndent, kFormat, pugi::encoding_utf8);
  return out.str();
}

VORNResult NUVXmlDocWriter::Save(const MOLUnicodeString& path) {
  lastError_.clear();
  // Refused before VORNFileSave is reached, so a file already at path is not touched.
  if (document_->outOfMemory) {
    lastError_ = "out of memory";  // short enough to need no allocation
    return VORN_NO_MEMORY;
  }
  const VORNResult result = Guarded([&] {
    return VORNFileSave::Save(
        path.GetText(),
        [this](VORNFileSave& save) {
          return WriteInto(save, [this](const auto& sink) { return Write(sink); });
        },
        &lastError_);
  });
  if (result == VORN_NO_MEMORY) lastError_ = "out of memory";
  return result;
}

// Leaves lastError_ alone, so GetLastError goes on describing the last Save.
VORNResult NUVXmlDocWriter::SaveTo(VORNFileSave& save) const {
  if (document_->outOfMemory) return VORN_NO_MEMORY;
  return Guarded([&] { return WriteInto(save, [this](const auto& sink) { return Write(sink); }); });
}

void NUVXmlDocWriter::ForEachName(
    const std::function<void(int, const char*, const char*)>& visit) const {
  // Iterative, so that no nesting is too deep to walk.
  const pugi::xml_node top = document_->xml;
  pugi::xml_node node = top.first_child();
  int depth = 0;
  while (node) {
    bool descend = false;
    if (node.type() == pugi::node_element) {
      visit(depth, node.name(), nullptr);
      for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
           attribute = attribute.next_attribute()) {
        visit(depth, node.name(), attribute.name());
      }
      // Descending into an element without children would make node empty and end the walk early.
      descend = bool(node.first_child());
    } else if (node.type() == pugi::node_comment && mode_ == Mode::kStream) {
      // The items of a run are not tree nodes, so the run reports them itself where its comment
      // stands, which keeps document order.
      if (const NUVXmlItemRun* run = document_->Run(node.value())) run->ForEachName(visit);
    }
    if (descend) {
      node = node.first_child();
      ++depth;
      continue;
    }
    // Climbs until a node has a next sibling. From a last child at depth 2 whose parent has a
    // sibling, it goes up to depth 1 and then steps to that sibling; reaching the document itself
    // empties node and ends the loop.
    while (node && !node.next_sibling()) {
      node = node.parent();
      --depth;
      if (node == top) node = pugi::xml_node();
    }
    if (node) node = node.next_sibling();
  }
}

MOLIDOMElement_var NUVXmlDocWriter::GetRootElement() const {
  return MOLIDOMElement_var(document_->root.internal_object());
}
