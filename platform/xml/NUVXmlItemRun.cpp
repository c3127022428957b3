/*
 * Turns the stored records of an item run back into XML text. Write formats a short run on the
 * calling thread and flushes it in large pieces; a long one is split by Parts and formatted on the
 * threads of ParallelFormat, while the calling thread passes the texts to sink in order. Both ways
 * go through Format, which, like ForEachName, reads the records with ForEachRecord. The formatters
 * and the calling thread share a ring of slots under one mutex and one condition variable.
 */
#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlItemRun.h>

namespace {

constexpr std::size_t kFlushSize = 256 * 1024;
// Below this many blocks of records a run is formatted on the saving thread: the
// threads would cost more than they save.
constexpr std::size_t kParallelBlocks = 4;
constexpr unsigned kMaxFormatters = 4;

// Formats parts of a run on threads of their own, a few parts ahead of the saving
// thread, which hands each part's text on in order. Every part formats alone: an
// item's records only ever add text, whichever part holds them.
class ParallelFormat {
 public:
  using Format = std::function<void(std::size_t part, std::string& text)>;

  ParallelFormat(std::size_t parts, Format format) : parts_(parts), format_(std::move(format)) {}

  // False when sink refused; rethrows a formatter's lack of memory. Sets started
  // false, writing nothing, when no thread could be had.
  bool Run(unsigned formatters, const std::function<bool(const char*, std::size_t)>& sink,
           bool& started) {
    // With 3 formatters the ring has 4 slots. Parts taken but not yet handed on lie less than
    // window_ apart, so no two share a slot: part 4 falls on slot 0 and is taken only once part 0
    // has left it.
    window_ = std::size_t(formatters) + 1;
    slots_.assign(window_, Slot());
    Threads threads(*this);
    threads.list.reserve(formatters);
    try {
      for (unsigned i = 0; i < formatters; ++i) threads.list.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
    }
    // Fewer threads than asked for still format all parts. With none, sink has not been called
    // yet, so Write can begin again on its own thread without doubling text.
    started = !threads.list.empty();
    if (!started) return false;
    bool ok = true;
    for (std::size_t part = 0; part < parts_ && ok; ++part) {
      std::string text;
      {
        // The lock covers only the swap; sink runs without it, so the formatters go on during a
        // slow write.
        std::unique_lock<std::mutex> lock(mutex_);
        Slot& slot = slots_[part % window_];
        changed_.wait(lock, [&] { return slot.part == part || failed_; });
        if (failed_) throw std::bad_alloc();
        text.swap(slot.text);
        slot.part = kNone;
        sunk_ = part + 1;
      }
      changed_.notify_all();
      ok = text.empty() || sink(text.data(), text.size());
    }
    return ok;
  }

 private:
  static constexpr std::size_t kNone = ~std::size_t(0);
  struct Slot {
    std::size_t part = kNone;
    std::string text;
  };
  // Stops and joins the formatters however the run ends.
  struct Threads {
    explicit Threads(ParallelFormat& format) : owner(format) {}
    // Runs before Run returns or throws, so no formatter outlives the slots or what the format
    // function refers to. stop_ is set under the mutex because a formatter between its check and
    // its wait could otherwise miss the wake-up, and join would wait forever.
    ~Threads() {
      {
        std::lock_guard<std::mutex> lock(owner.mutex_);
        owner.stop_ = true;
      }
      owner.changed_.notify_all();
      for (std::thread& thread : list) thread.join();
    }
    ParallelFormat& owner;
    std::vector<std::thread> list;
  };

  void Work() {
    for (;;) {
      std::size_t part = 0;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return stop_ || next_ >= parts_ || next_ < sunk_ + window_; });
        if (stop_ || next_ >= parts_) return;
        part = next_++;
      }
      std::string text;
      // An exception leaving a thread's function would end the program, so the lack of memory
      // travels through failed_ and is thrown again in Run.
      try {
        format_(part, text);
      } catch (const std::bad_alloc&) {
        {
          std::lock_guard<std::mutex> lock(mutex_);
          failed_ = true;
        }
        changed_.notify_all();
        return;
      }
      {
        std::lock_guard<std::mutex> lock(mutex_);
        Slot& slot = slots_[part % window_];
        slot.text.swap(text);
        slot.part = part;
      }
      changed_.notify_all();
    }
  }

  const std::size_t parts_;
  const Format format_;
  std::size_t window_ = 0;
  std::vector<Slot> slots_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t next_ = 0;  // the next part to format
  std::size_t sunk_ = 0;  // parts handed on
  bool stop_ = false;
  bool failed_ = false;
};

}  // namespace

template <typename Visit>
void NUVXmlItemRun::ForEachRecord(const char* data, std::size_t size, Visit&& visit) const {
  const char* at = data;
  const char* const end = data + size;
  while (at < end) {
    const char kind = *at++;
    if (kind == kEnd) {
      if (!visit(kind, nullptr, nullptr)) return;
      continue;
    }
    // The id and the value lie unaligned behind the kind byte, hence the copies. With a 4-byte int
    // and an 8-byte double, a begin record takes 3 bytes and the number records 7 and 11.
    std::uint16_t id = 0;
    std::memcpy(&id, at, sizeof id);
    at += sizeof id;
    const char* const value = kind == kBegin ? nullptr : at;
    if (kind == kInt) at += sizeof(int);
    if (kind == kDouble) at += sizeof(double);
    if (!visit(kind, &names_[id], value)) return;
  }
}

// Number texts hold nothing an attribute value must escape; the names are the
// generator's own, which the DOM takes unescaped as well.
void NUVXmlItemRun::Format(const char* data, std::size_t size, const std::string& indent,
                           std::string& text,
                           const std::function<bool(std::string&)>& flush) const {
  char number[NUVNumberText::kBufferSize];
  ForEachRecord(data, size, [&](char kind, const std::string* name, const char* value) {
    if (kind == kEnd) {
      text += " />\n";
      // Without flush, as on the formatters' threads, the whole part gathers in text.
      return !flush || text.size() < kFlushSize || flush(text);
    }
    if (kind == kBegin) {
      text += indent;
      text += '<';
      text += *name;
      return true;
    }
    std::size_t length = 0;
    if (kind == kInt) {
      int read = 0;
      std::memcpy(&read, value, sizeof read);
      length = NUVNumberText::Format(number, read);
    } else {
      double read = 0;
      std::memcpy(&read, value, sizeof read);
      length = NUVNumberText::Format(number, read);
    }
    text += ' ';
    text += *name;
    text += "=\"";
    text.append(number, length);
    text += '"';
    return true;
  });
}

std::vector<std::pair<const char*, std::size_t>> NUVXmlItemRun::Parts() const {
  std::vector<std::pair<const char*, std::size_t>> parts;
  std::size_t cut = 0;
  for (std::size_t block = 0; block < records_.Count(); ++block) {
    const char* const data = records_.PartData(block);
    std::size_t from = 0;
    // Cuts are in order of block and offset, so one index serves all blocks. A block of 400000
    // bytes with a cut at 262150 gives parts of 262150 and 137850 bytes; a cut at the very end of
    // a block leaves no empty part behind it.
    for (; cut < cuts_.size() && cuts_[cut].block == block; ++cut) {
      parts.emplace_back(data + from, cuts_[cut].offset - from);
      from = cuts_[cut].offset;
    }
    if (records_.PartSize(block) > from)
      parts.emplace_back(data + from, records_.PartSize(block) - from);
  }
  return parts;
}

bool NUVXmlItemRun::Write(const std::function<bool(const char*, std::size_t)>& sink,
                          unsigned threads) const {
  const std::string indent(std::size_t(depth_), '\t');
  // The calling thread counts as one: 8 threads give 4 formatters, 3 give 2, and 0 or 1 give none.
  // Raising threads to 1 first keeps the unsigned subtraction from wrapping.
  const unsigned formatters = std::min(kMaxFormatters, std::max(1u, threads) - 1);
  if (records_.Count() >= kParallelBlocks && formatters > 0) {
    const std::vector<std::pair<const char*, std::size_t>> parts = Parts();
    ParallelFormat parallel(parts.size(), [&](std::size_t part, std::string& text) {
      text.reserve(parts[part].second / 2 * 5);
      Format(parts[part].first, parts[part].second, indent, text, nullptr);
    });
    bool started = false;
    const bool ok = parallel.Run(formatters, sink, started);
    if (started) return ok;
  }
  std::string text;
  text.reserve(kFlushSize + 4096);
  bool ok = true;
  // A refusal is kept in ok, because Format returns nothing: the visitor below reads it to stop
  // before the next block.
  const auto flush = [&](std::string& full) {
    ok = sink(full.data(), full.size());
    full.clear();
    return ok;
  };
  const bool formatted = records_.ForEach([&](const char* data, std::size_t size) {
    Format(data, size, indent, text, flush);
    return ok;
  });
  if (!formatted) return false;
  return text.empty() || sink(text.data(), text.size());
}

void NUVXmlItemRun::ForEachName(
    const std::function<void(int, const char*, const char*)>& visit) const {
  // Kept across blocks, since the attributes of an item may lie in the block after its begin
  // record.
  const char* item = nullptr;
  records_.ForEach([&](const char* data, std::size_t size) {
    ForEachRecord(data, size, [&](char kind, const std::string* name, const char*) {
      if (kind == kBegin) {
        item = name->c_str();
        visit(depth_, item, nullptr);
      } else if (kind != kEnd) {
        visit(depth_, item, name->c_str());
      }
      return true;
    });
    return true;
  });
}
