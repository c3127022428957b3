// The geometry readers of NUVXmlRestoratorVisuXML: bodies, faces, edges, point
// arrays and the bulk arrays below them. The arrays are read straight into
// contiguous storage that the model takes over, with no allocation per item.
#include <array>
#include <atomic>
#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include <kvoxml/frame/NUVXmlCountedListReader.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlItemReader.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;

namespace {

// What an array slot holds until an item fills it.
constexpr float kUnsetFloat = std::numeric_limits<float>::max();
constexpr int kUnsetIndex = 2147483647;

// The one pass of ReadTriples over a list whose count attribute holds: true when
// every item read and there were exactly that many, with values filled as the
// counted read fills them; false, having reported nothing, in any other case.
bool ReadTriplesInOnePass(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& list,
                          const char* itemName, const char* countName, const char* const* names,
                          std::vector<float>& values) {
  const char* const asked[] = {S::Index, names[0], names[1], names[2]};
  NUVXmlItemReader items(list, itemName, asked, 4);
  const int count = NUVXmlCountedListReader::GetClaimedCount(r, list, countName, items);
  if (count < 0 || static_cast<std::size_t>(count) > values.max_size() / 3) return false;
  values.assign(static_cast<std::size_t>(count) * 3, kUnsetFloat);
  float* const data = values.data();
  while (items.Next()) {
    if (items.GetItemCount() > count) return false;
    int index = 0;
    if (!items.Get(0, index)) continue;
    if (index < 0 || index >= count) return false;
    float xyz[3];
    if (!items.Get(1, xyz[0]) || !items.Get(2, xyz[1]) || !items.Get(3, xyz[2])) return false;
    float* slot = data + 3 * static_cast<std::size_t>(index);
    slot[0] = xyz[0];
    slot[1] = xyz[1];
    slot[2] = xyz[2];
  }
  return items.GetItemCount() == count;
}

// The read of a list the document keeps out of its nodes (NUVXmlLongLists), its
// parts on threads at once: true when every item of every part read, with its
// "Index" inside the count (and, with triples, each of the three components), the
// items were exactly the count's and each slot was filled; false in any other
// case, having reported nothing, with the whole document asked for, which is then
// read again item by item as any other. Items of two parts may name one slot: the
// stores are atomic, and the unfilled slot the pair leaves fails the list.
template <typename T, int kValues>
bool ReadLongList(const NUVXmlRestoratorA& r, const NUVXmlLongLists::List& text,
                  const MOLIDOMElement_var& list, const char* itemName, const char* countName,
                  const char* const* names, int threads, T unset, std::vector<T>& values) {
  const NUVXmlLongLists& lists = *r.GetLongLists();
  // A count the text cannot hold is never made room for.
  int count = -1;
  if (!r.GetNodeAttribute(list, countName, count) || count < 0 ||
      static_cast<std::size_t>(count) > NUVXmlLongLists::GetMostItems(text, itemName) ||
      static_cast<std::size_t>(count) > values.max_size() / kValues) {
    lists.AskForFullDocument();
    return false;
  }
  values.assign(static_cast<std::size_t>(count) * kValues, unset);
  T* const data = values.data();
  std::atomic<long long> seen{0};
  const char* asked[1 + kValues] = {S::Index};
  for (int i = 0; i < kValues; ++i) asked[1 + i] = names[i];
  const bool read =
      lists.ForEachPart(text, threads, [&](std::size_t, const MOLIDOMElement_var& items) {
        NUVXmlItemReader reader(items, itemName, asked, 1 + kValues);
        while (reader.Next()) {
          int index = 0;
          if (!reader.Get(0, index) || index < 0 || index >= count) return false;
          T* const slot = data + kValues * static_cast<std::size_t>(index);
          for (int i = 0; i < kValues; ++i) {
            T value = unset;
            if (!reader.Get(1 + i, value) || value == unset) return false;
            __atomic_store(slot + i, &value, __ATOMIC_RELAXED);
          }
        }
        seen.fetch_add(reader.GetItemCount(), std::memory_order_relaxed);
        return true;
      });
  bool held = read && seen.load(std::memory_order_relaxed) == count;
  for (std::size_t i = 0; held && i < values.size(); i += kValues) held = data[i] != unset;
  if (!held) lists.AskForFullDocument();
  return held;
}

// The list kept out of the document that list is, if any.
const NUVXmlLongLists::List* LongListOf(const NUVXmlRestoratorA& r,
                                        const MOLIDOMElement_var& list) {
  const NUVXmlLongLists* lists = r.GetLongLists();
  return lists ? lists->Find(list) : nullptr;
}

// The one pass over the indices of indices (see GetIndexArray).
bool ReadIndicesInOnePass(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& indices,
                          const char* valueName, std::vector<int>& values);

// The one pass of GetIndexArray over a long list by two threads at once, one from
// each end, which take the count's items in turns of kTurn between them and stop
// when they are all taken. It holds only when every item read, the two readers met
// (the first item the front reader left is the last one the back reader took) and
// took exactly the count's items between them, and no slot is left unfilled: then
// each slot was filled once, by its one item, as the ordered read fills it. Any
// other list is read again in order.
class IndicesFromBothEnds {
 public:
  IndicesFromBothEnds(const MOLIDOMElement_var& list, int count) : list_(list), count_(count) {
    values_.assign(static_cast<std::size_t>(count), kUnsetIndex);
    remaining_.store(count, std::memory_order_relaxed);
  }

  void Read(bool fromFront) noexcept {
    const char* const asked[] = {S::Index, S::PolygonIndex};
    NUVXmlItemReader items(list_, S::Index, asked, 2,
                           fromFront ? NUVXmlItemReader::Direction::kFromFirst
                                     : NUVXmlItemReader::Direction::kFromLast);
    int* const data = values_.data();
    int taken = 0, granted = 0;
    MOLIDOMElement_var last;
    while (!failed_.load(std::memory_order_relaxed) && items.Next()) {
      if (granted == 0) {
        const int left = remaining_.fetch_sub(kTurn, std::memory_order_relaxed);
        if (left <= 0) break;
        granted = left < kTurn ? left : kTurn;
      }
      --granted;
      ++taken;
      last = items.Current();
      int position = 0, value = kUnsetIndex;
      // Items passed over, and values missing, are left to the ordered read.
      if (!items.Get(0, position) || position < 0 || position >= count_ || !items.Get(1, value) ||
          value == kUnsetIndex) {
        failed_.store(true, std::memory_order_relaxed);
        break;
      }
      // Two items of one position would be a race; the unfilled slot it leaves
      // sends the list to the ordered read.
      __atomic_store_n(data + position, value, __ATOMIC_RELAXED);
    }
    if (fromFront) {
      front_ = taken;
      frontLeft_ = items.Current();
    } else {
      back_ = taken;
      backLast_ = last;
    }
  }

  // After both reads are done.
  bool Held() const {
    if (failed_.load(std::memory_order_relaxed) || front_ + back_ != count_ ||
        frontLeft_ != backLast_) {
      return false;
    }
    for (const int value : values_) {
      if (value == kUnsetIndex) return false;
    }
    return true;
  }

  std::vector<int>& Values() { return values_; }

 private:
  static constexpr int kTurn = 4096;

  MOLIDOMElement_var list_;
  int count_;
  std::vector<int> values_;
  std::atomic<int> remaining_{0};
  std::atomic<bool> failed_{false};
  int front_ = 0, back_ = 0;
  MOLIDOMElement_var frontLeft_, backLast_;
};

// The long lists of a face, its normals and the indices of its polygons, read on
// worker threads while the face's vertices are read, each by a one pass that
// reports nothing (the indices from both ends at once). The face takes each list
// in its turn, once its workers are done; a list that did not hold is read again
// in order, as any other, and reports then, so that a face reads and reports the
// same with or without the read-ahead. The workers only read the document, which
// nothing changes while the face is read.
class ListsReadAhead {
 public:
  enum class Outcome { kNotReadAhead, kRead, kNotHeld };

  ListsReadAhead(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& face) {
    MOLIDOMElement_var list;
    if (r.GetNode(face, S::Normals, list)) Start(r, list, true);
    MOLIDOMElement_var polygons;
    if (!r.GetNode(face, S::Polygons, polygons)) return;
    NUVXmlChildIterator items(polygons, S::Polygon);
    while (started_ < kJobs && items.Next()) {
      if (r.GetNode(items.Current(), S::Indices, list)) Start(r, list, false);
    }
  }
  ~ListsReadAhead() {
    for (int i = 0; i < started_; ++i) Join(jobs_[i]);
  }
  ListsReadAhead(const ListsReadAhead&) = delete;
  ListsReadAhead& operator=(const ListsReadAhead&) = delete;

  Outcome Take(const MOLIDOMElement_var& list, std::vector<float>& values) {
    Job* job = Find(list, true);
    if (!job) return Outcome::kNotReadAhead;
    if (!job->held) return Outcome::kNotHeld;
    values = std::move(job->floats);
    return Outcome::kRead;
  }
  Outcome Take(const MOLIDOMElement_var& list, std::vector<int>& values) {
    Job* job = Find(list, false);
    if (!job) return Outcome::kNotReadAhead;
    if (!job->ints || !job->ints->Held()) return Outcome::kNotHeld;
    values = std::move(job->ints->Values());
    return Outcome::kRead;
  }

 private:
  // Below this many items a list is read faster than a thread starts.
  static constexpr int kLeastItems = 16384;
  static constexpr int kJobs = 3;

  struct Job {
    MOLIDOMElement_var list;
    bool triples = false;
    bool held = false;
    bool taken = false;
    std::vector<float> floats;
    std::unique_ptr<IndicesFromBothEnds> ints;
    std::thread worker, helper;
  };

  static void Join(Job& job) {
    if (job.worker.joinable()) job.worker.join();
    if (job.helper.joinable()) job.helper.join();
  }

  void Start(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& list, bool triples) {
    NUVXmlItemReader items(list, triples ? S::Normal : S::Index, nullptr, 0);
    const int count = NUVXmlCountedListReader::GetClaimedCount(
        r, list, triples ? S::NormalsCount : S::IndexCount, items);
    if (count < kLeastItems) return;
    Job& job = jobs_[started_];
    job.list = list;
    job.triples = triples;
    try {
      if (triples) {
        job.worker = std::thread([&r, &job] {
          try {
            job.held = ReadTriplesInOnePass(r, job.list, S::Normal, S::NormalsCount,
                                            NUVXmlEncodings::kNormalXYZ, job.floats);
          } catch (...) {
            // Out of memory: the list is read again in order, which reports it.
            job.held = false;
          }
        });
      } else {
        job.ints = std::make_unique<IndicesFromBothEnds>(list, count);
        IndicesFromBothEnds* both = job.ints.get();
        job.worker = std::thread([both] { both->Read(true); });
        job.helper = std::thread([both] { both->Read(false); });
      }
    } catch (...) {
      // No thread or no memory to be had: the list is read in its turn.
      Join(job);
      job = Job();
      return;
    }
    ++started_;
  }

  Job* Find(const MOLIDOMElement_var& list, bool triples) {
    for (int i = 0; i < started_; ++i) {
      Job& job = jobs_[i];
      if (job.taken || job.list != list || job.triples != triples) continue;
      Join(job);
      job.taken = true;
      return &job;
    }
    return nullptr;
  }

  std::array<Job, kJobs> jobs_;
  int started_ = 0;
};

// Reads the items itemName of list into x, y, z triples at the positions their
// "Index" names, sized through the shared presize rule (a count attribute that
// claims more items than there are fails the array).
// Items without "Index" are passed over; an item lacking a component, or whose
// "Index" lies outside the array, fails the array.
VORNResult ReadTriples(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& list,
                       const char* itemName, const char* countName, const char* const* names,
                       int threads, std::vector<float>& values, ListsReadAhead* ahead = nullptr) {
  if (const NUVXmlLongLists::List* text = LongListOf(r, list)) {
    return ReadLongList<float, 3>(r, *text, list, itemName, countName, names, threads, kUnsetFloat,
                                  values)
               ? VORN_SUCCESS
               : VORN_NO_DATA;
  }
  // A list as written reads in one pass; only one that does not goes item by item
  // again, counted first, so that what is reported is told in the same order.
  const ListsReadAhead::Outcome outcome =
      ahead ? ahead->Take(list, values) : ListsReadAhead::Outcome::kNotReadAhead;
  if (outcome == ListsReadAhead::Outcome::kRead) return VORN_SUCCESS;
  if (outcome == ListsReadAhead::Outcome::kNotReadAhead &&
      ReadTriplesInOnePass(r, list, itemName, countName, names, values)) {
    return VORN_SUCCESS;
  }
  NUVXmlCountedListReader items(r, list, countName, itemName);
  VORNResult claim;
  const int count = items.GetPresize(&claim);
  // A count above the items present would leave made-up points.
  if (claim.IsFailure()) {
    return r.Report(list, claim, "count claims more items than the list holds");
  }
  if (static_cast<std::size_t>(count) > values.max_size() / 3) {
    return r.Report(list, VORN_NO_DATA, "too many items");
  }
  values.assign(static_cast<std::size_t>(count) * 3, kUnsetFloat);
  float* const data = values.data();
  while (items.Next()) {
    int index = 0;
    const NUVXmlCountedListReader::Position position = items.GetPosition(count, index);
    if (position == NUVXmlCountedListReader::Position::kNone) continue;
    const MOLIDOMElement_var& item = items.Current();
    if (position == NUVXmlCountedListReader::Position::kOutside) {
      return r.Report(item, VORN_NO_DATA, "Index lies outside the list's count");
    }
    float xyz[3];
    for (int i = 0; i < 3; ++i) {
      if (!r.GetNodeAttribute(item, names[i], xyz[i])) {
        return r.ReportAttribute(item, VORN_NO_DATA, names[i]);
      }
    }
    float* slot = data + 3 * static_cast<std::size_t>(index);
    slot[0] = xyz[0];
    slot[1] = xyz[1];
    slot[2] = xyz[2];
  }
  return VORN_SUCCESS;
}

// The one pass of GetIndexArray over a list whose count attribute holds: true when
// every item had its place and there were exactly that many, with values filled
// as the counted read fills them (values are checked after, by both); false,
// having reported nothing, in any other case.
bool ReadIndicesInOnePass(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& indices,
                          const char* valueName, std::vector<int>& values) {
  const char* const asked[] = {S::Index, valueName};
  NUVXmlItemReader items(indices, S::Index, asked, 2);
  const int count = NUVXmlCountedListReader::GetClaimedCount(r, indices, S::IndexCount, items);
  if (count < 0) return false;
  values.assign(static_cast<std::size_t>(count), kUnsetIndex);
  int* const data = values.data();
  while (items.Next()) {
    if (items.GetItemCount() > count) return false;
    int position = 0;
    if (!items.Get(0, position)) continue;
    if (position < 0 || position >= count) return false;
    int value = kUnsetIndex;
    items.Get(1, value);
    data[position] = value;
  }
  return items.GetItemCount() == count;
}

// "GeometryType": "Construction" 2, "FTACG" 3, any other text or none 1.
int GeometryTypeOf(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element) {
  std::string_view text;
  if (!r.GetNodeAttributeText(element, S::GeometryType, text)) {
    return VORNDefaultVisualizationBodyInfo::kBody;
  }
  if (text == S::Construction) return VORNDefaultVisualizationBodyInfo::kConstruction;
  if (text == S::FTACG) return VORNDefaultVisualizationBodyInfo::kCapturedGeometry;
  return VORNDefaultVisualizationBodyInfo::kBody;
}

// The display name and geometry type of a "Mesh", "Wire" or "PointSet" element.
VORNResult RestoreBodyInfo(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element,
                           VORNDefaultVisualizationBodyInfo& body) {
  VORNResult result;
  VORNString name;
  if (r.GetNodeAttribute(element, S::DisplayName, name)) result &= body.SetDisplayName(name);
  result &= body.SetGeometryType(GeometryTypeOf(r, element));
  return result;
}

// The polygon format of a "Type" text: "Triangle" 1, "TriStrip" 2, "TriFan" 3,
// any other 0.
int PolygonFormatOf(std::string_view type) {
  using T = VORNDefaultVisualizationTessellationArray;
  if (type == S::Triangle) return T::kTriangles;
  if (type == S::TriStrip) return T::kTriStrip;
  if (type == S::TriFan) return T::kTriFan;
  return T::kUnknown;
}

// The line format of an edge's "Type" text: "LineStrip" 1, "LineLoop" 2,
// "LineLoopFilled" 3, any other 0.
int LineFormatOf(std::string_view type) {
  using L = VORNDefaultVisualizationLineDefinitionArray;
  if (type == S::LineStrip) return L::kLineStrip;
  if (type == S::LineLoop) return L::kLineLoop;
  if (type == S::LineLoopFilled) return L::kLineLoopFilled;
  return L::kUnknown;
}

}  // namespace

// ---------------------------------------------------------------------------
// Bodies

VORNResult NUVXmlRestoratorVisuXML::RestoreMeshBody(const MOLIDOMElement_var& sceneNode,
                                                    DefaultNode& node,
                                                    VORNVisualizationMeshBodyHandle& body) {
  MOLIDOMElement_var element;
  if (!GetNode(sceneNode, S::Mesh, element)) return VORN_SUCCESS;
  VORNVisualizationMeshBodyHandle made(new VORNDefaultVisualizationMeshBody());
  VORNResult result = RestoreBodyInfo(*this, element, *made);
  MOLIDOMElement_var list;
  if (GetNode(element, S::Faces, list)) {
    NUVXmlChildIterator faces(list, S::Face);
    while (faces.Next()) {
      VORNVisualizationMeshHandle face;
      const VORNResult read = RestoreFace(faces.Current(), node, face);
      if (read.IsSuccess() && face) {
        result &= made->AddFace(face);
      } else {
        Report(faces.Current(), read, "face left out");
      }
    }
  }
  if (GetNode(element, S::Edges, list)) {
    NUVXmlChildIterator edges(list, S::Edge);
    while (edges.Next()) {
      VORNVisualizationPolylineHandle edge;
      const VORNResult read = RestoreEdge(edges.Current(), &node, edge);
      if (read.IsSuccess() && edge) {
        result &= made->AddEdge(edge);
      } else {
        Report(edges.Current(), read, "edge left out");
      }
    }
  }
  if (result.IsSuccess()) body = made;
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::RestoreWireBody(const MOLIDOMElement_var& sceneNode,
                                                    DefaultNode& node,
                                                    VORNVisualizationWireBodyHandle& body) {
  MOLIDOMElement_var element;
  if (!GetNode(sceneNode, S::Wire, element)) return VORN_SUCCESS;
  VORNVisualizationWireBodyHandle made(new VORNDefaultVisualizationWireBody());
  VORNResult result = RestoreBodyInfo(*this, element, *made);
  MOLIDOMElement_var list;
  if (GetNode(element, S::Edges, list)) {
    NUVXmlChildIterator edges(list, S::Edge);
    while (edges.Next()) {
      VORNVisualizationPolylineHandle edge;
      const VORNResult read = RestoreEdge(edges.Current(), &node, edge);
      if (read.IsSuccess() && edge) {
        result &= made->AddWire(edge);
      } else {
        Report(edges.Current(), read, "edge left out");
      }
    }
  }
  if (result.IsSuccess()) body = made;
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::RestorePointBody(const MOLIDOMElement_var& sceneNode,
                                                     VORNVisualizationPointBodyHandle& body) {
  MOLIDOMElement_var element;
  if (!GetNode(sceneNode, S::PointSet, element)) return VORN_SUCCESS;
  VORNVisualizationPointBodyHandle made(new VORNDefaultVisualizationPointBody());
  VORNResult result = RestoreBodyInfo(*this, element, *made);
  MOLIDOMElement_var list;
  if (GetNode(element, S::Points, list)) {
    NUVXmlChildIterator arrays(list, S::PointArray);
    while (arrays.Next()) {
      VORNVisualizationPointsHandle points;
      const VORNResult read = RestorePointsSet(arrays.Current(), points);
      if (read.IsSuccess() && points) {
        result &= made->AddPointSet(points);
      } else {
        Report(arrays.Current(), read, "point array left out");
      }
    }
  }
  if (result.IsSuccess()) body = made;
  return result;
}

namespace {

// Names the index item at position i of indices and what is wrong with its value.
void ReportIndexItem(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& indices,
                     const char* valueName, int i, int value) {
  NUVXmlCountedListReader items(r, indices, S::IndexCount, S::Index);
  while (items.Next()) {
    int position = 0;
    if (items.GetPosition(i + 1, position) != NUVXmlCountedListReader::Position::kAt ||
        position != i) {
      continue;
    }
    if (value == kUnsetIndex) {
      r.ReportAttribute(items.Current(), VORN_NO_DATA, valueName);
    } else {
      r.Report(items.Current(), VORN_NO_DATA,
               value < 0 ? "index is negative" : "index lies beyond the points it indexes");
    }
    return;
  }
  r.Report(indices, VORN_NO_DATA, "an index slot is missing");
}

// GetIndexArray, taking the list from ahead when it was read there.
VORNResult IndexArray(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& indices,
                      const char* valueName, int limit, int threads, std::vector<int>& values,
                      ListsReadAhead* ahead) {
  const NUVXmlLongLists::List* const text = LongListOf(r, indices);
  if (text && !ReadLongList<int, 1>(r, *text, indices, S::Index, S::IndexCount, &valueName, threads,
                                    kUnsetIndex, values)) {
    return VORN_NO_DATA;
  }
  const ListsReadAhead::Outcome outcome =
      ahead && !text ? ahead->Take(indices, values) : ListsReadAhead::Outcome::kNotReadAhead;
  const bool read = text || outcome == ListsReadAhead::Outcome::kRead ||
                    (outcome == ListsReadAhead::Outcome::kNotReadAhead &&
                     ReadIndicesInOnePass(r, indices, valueName, values));
  if (!read) {
    NUVXmlCountedListReader items(r, indices, S::IndexCount, S::Index);
    VORNResult claim;
    const int count = items.GetPresize(&claim);
    if (claim.IsFailure()) {
      return r.Report(indices, claim, "count claims more items than the list holds");
    }
    values.assign(static_cast<std::size_t>(count), kUnsetIndex);
    int* const data = values.data();
    while (items.Next()) {
      int position = 0;
      const NUVXmlCountedListReader::Position at = items.GetPosition(count, position);
      if (at == NUVXmlCountedListReader::Position::kNone) continue;
      if (at == NUVXmlCountedListReader::Position::kOutside) {
        return r.Report(items.Current(), VORN_NO_DATA, "Index lies outside the list's count");
      }
      int value = kUnsetIndex;
      r.GetNodeAttribute(items.Current(), valueName, value);
      data[position] = value;
    }
  }
  const int count = static_cast<int>(values.size());
  const int* const data = values.data();
  // A value never read, or one that points past the array it indexes, would hand
  // the model a wild index.
  for (int i = 0; i < count; ++i) {
    const int value = data[i];
    if (value < 0 || value == kUnsetIndex || (limit >= 0 && value >= limit)) {
      // Its items are told in the whole document, which is read then.
      if (text) r.GetLongLists()->AskForFullDocument();
      if (r.GetDiagnostics()) ReportIndexItem(r, indices, valueName, i, value);
      return VORN_NO_DATA;
    }
  }
  return VORN_SUCCESS;
}

// RestoreNormalsArray, taking the list from ahead when it was read there.
VORNResult NormalsArray(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& list, int threads,
                        ListsReadAhead* ahead, VORNVisualizationNormalsArrayHandle& normals) {
  std::vector<float> values;
  VORNResult result = ReadTriples(r, list, S::Normal, S::NormalsCount, NUVXmlEncodings::kNormalXYZ,
                                  threads, values, ahead);
  if (result.IsFailure()) return result;
  VORNVisualizationNormalsArrayHandle made(new VORNDefaultVisualizationNormalsArrayFloat());
  result &= made->SetNormals(std::move(values), 2);
  if (result.IsSuccess()) normals = made;
  return result;
}

// RestoreTessellationArray, taking the index lists from ahead when read there.
VORNResult TessellationArray(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& polygons,
                             int vertexCount, int threads, ListsReadAhead* ahead,
                             VORNVisualizationTessellationArrayHandle& tessellation) {
  VORNVisualizationTessellationArrayHandle made(new VORNDefaultVisualizationTessellationArray());
  VORNResult result;
  // The first polygon's indices become the tessellation's own, without a copy.
  std::vector<int> indices;
  NUVXmlChildIterator items(polygons, S::Polygon);
  while (items.Next() && result.IsSuccess()) {
    const MOLIDOMElement_var& polygon = items.Current();
    std::string_view type;
    const int format = r.GetNodeAttributeText(polygon, S::Type, type) ? PolygonFormatOf(type) : 0;
    MOLIDOMElement_var list;
    if (!r.GetNode(polygon, S::Indices, list)) continue;
    result &= IndexArray(r, list, S::PolygonIndex, vertexCount, threads, indices, ahead);
    if (result.IsSuccess()) {
      result &= made->AddTessellationData(format, std::move(indices));
    }
  }
  if (result.IsSuccess()) tessellation = made;
  return result;
}

}  // namespace

void NUVXmlRestoratorVisuXML::ReportIndex(const MOLIDOMElement_var& indices, const char* valueName,
                                          int i, int value) const {
  ReportIndexItem(*this, indices, valueName, i, value);
}

// ---------------------------------------------------------------------------
// Faces, edges and point arrays

VORNResult NUVXmlRestoratorVisuXML::RestoreFace(const MOLIDOMElement_var& face, DefaultNode& node,
                                                VORNVisualizationMeshHandle& mesh) {
  VORNVisualizationMeshHandle made(new VORNDefaultVisualizationMesh());
  VORNResult result;
  VORNVisualizationPointsArrayHandle points;
  VORNVisualizationNormalsArrayHandle normals;
  VORNVisualizationTessellationArrayHandle tessellation;
  MOLIDOMElement_var child;
  {
    // Lists kept out of the document are read from their text, on threads of their own.
    std::optional<ListsReadAhead> ahead;
    if (readAhead_ && !GetLongLists()) ahead.emplace(*this, face);
    ListsReadAhead* const lists = ahead ? &*ahead : nullptr;
    if (GetNode(face, S::Vertices, child)) {
      result &= RestorePointsArray(child, S::Vertex, S::VertexCount, points);
    }
    if (result.IsSuccess() && GetNode(face, S::Normals, child)) {
      result &= NormalsArray(*this, child, LongListThreads(), lists, normals);
    }
    if (result.IsSuccess() && GetNode(face, S::Polygons, child)) {
      result &= TessellationArray(*this, child, points ? points->GetPointCount() : -1,
                                  LongListThreads(), lists, tessellation);
    }
  }
  // A face read only in part is left out; reading on would only build objects
  // that are dropped with it.
  if (result.IsFailure()) return result;
  if (points && normals && tessellation) {
    result &= made->SetMeshData(points, normals, tessellation, VORNVisualizationEntityIDHandle());
  }

  VORNString text;
  if (GetNodeAttribute(face, S::ID, text)) result &= made->SetPID(text);
  if (GetNodeAttribute(face, S::MechanicalID, text)) {
    VORNVisualizationEntityIDHandle entity(new VORNDefaultVisualizationEntityID());
    result &= entity->SetStringEntityID(text);
    result &= made->SetEntityID(entity);
  }

  VORNVisualizationColorHandle color;
  if (result.IsSuccess() && RestoreColor(face, color).IsSuccess() && color) {
    VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
    result &= attributes->SetColor(color);
    result &= node.SetFaceAttributes(made, attributes);
  }
  if (result.IsSuccess()) {
    OnFace(face, node, *made);
    mesh = made;
  }
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::RestoreEdge(const MOLIDOMElement_var& edge, DefaultNode* node,
                                                VORNVisualizationPolylineHandle& wire) {
  VORNVisualizationPolylineHandle made(new VORNDefaultVisualizationPolyline());
  VORNResult result;
  VORNVisualizationPointsArrayHandle points;
  VORNVisualizationLineDefinitionArrayHandle lines;
  MOLIDOMElement_var child;
  if (GetNode(edge, S::Points, child)) {
    result &= RestorePointsArray(child, S::Point, S::PointCount, points);
  }
  MOLUnicodeString type;
  if (result.IsSuccess() && GetNode(edge, S::Indices, child) &&
      GetNodeAttribute(edge, S::Type, type)) {
    result &= RestoreLineDefintionArray(child, type.c_str(), points ? points->GetPointCount() : -1,
                                        lines);
  }
  if (result.IsFailure()) return result;
  if (points && lines) {
    result &= made->SetPolylineData(points, lines, VORNVisualizationEntityIDHandle());
  } else if (MOLUnicodeString curve; GetNodeAttribute(edge, S::CurveType, curve)) {
    // An edge written as its exact curve has no tessellation, and the curve is not
    // read: handed out, it would be an edge nobody can draw or write again.
    return result;
  }

  VORNVisualizationColorHandle color;
  if (node && result.IsSuccess() && RestoreColor(edge, color).IsSuccess() && color) {
    VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
    result &= attributes->SetColor(color);
    result &= node->SetEdgeAttributes(made, attributes);
  }
  if (result.IsSuccess()) wire = made;
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::RestorePointsSet(const MOLIDOMElement_var& pointArray,
                                                     VORNVisualizationPointsHandle& points) {
  VORNVisualizationPointsHandle made(new VORNDefaultVisualizationPoints());
  VORNResult result;
  VORNVisualizationPointsArrayHandle coordinates;
  MOLIDOMElement_var child;
  if (GetNode(pointArray, S::Points, child)) {
    result &= RestorePointsArray(child, S::Point, S::PointCount, coordinates);
  }
  std::vector<int> indices;
  bool withIndices = false;
  if (result.IsSuccess() && GetNode(pointArray, S::Indices, child)) {
    const VORNResult read =
        GetIndexArray(child, S::Indices, coordinates ? coordinates->GetPointCount() : -1, indices);
    result &= read;
    withIndices = read.IsSuccess();
  }
  if (result.IsFailure()) return result;
  // Documents without point coordinates (generation modes 0 and 2) give no points.
  if (coordinates) {
    if (withIndices) {
      result &= made->SetPoints(coordinates, indices.data(), static_cast<int>(indices.size()),
                                VORNVisualizationColorHandle(), VORNVisualizationEntityIDHandle());
    } else {
      result &= made->SetPoints(coordinates);
    }
  }

  VORNVisualizationColorHandle color;
  if (RestoreColor(pointArray, color).IsSuccess()) result &= made->SetPointsColor(color);
  int style = 0;
  if (GetNodeAttribute(pointArray, S::MarkerStyle, style)) result &= made->SetMarkerStyle(style);
  if (result.IsSuccess()) points = made;
  return result;
}

// ---------------------------------------------------------------------------
// Arrays

VORNResult NUVXmlRestoratorVisuXML::RestorePointsArray(const MOLIDOMElement_var& list,
                                                       const char* itemName, const char* countName,
                                                       VORNVisualizationPointsArrayHandle& points) {
  std::vector<float> values;
  VORNResult result = ReadTriples(*this, list, itemName, countName, NUVXmlEncodings::kXYZ,
                                  LongListThreads(), values);
  if (result.IsFailure()) return result;
  VORNVisualizationPointsArrayHandle made(new VORNDefaultVisualizationPointsArrayFloat());
  result &= made->SetPoints(std::move(values), 2);
  if (result.IsSuccess()) points = made;
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::RestoreNormalsArray(
    const MOLIDOMElement_var& list, VORNVisualizationNormalsArrayHandle& normals) {
  return NormalsArray(*this, list, LongListThreads(), nullptr, normals);
}

VORNResult NUVXmlRestoratorVisuXML::RestoreTessellationArray(
    const MOLIDOMElement_var& polygons, int vertexCount,
    VORNVisualizationTessellationArrayHandle& tessellation) {
  return TessellationArray(*this, polygons, vertexCount, LongListThreads(), nullptr, tessellation);
}

VORNResult NUVXmlRestoratorVisuXML::RestoreLineDefintionArray(
    const MOLIDOMElement_var& indices, const char* edgeType, int pointCount,
    VORNVisualizationLineDefinitionArrayHandle& lines) {
  std::vector<int> values;
  VORNResult result = GetIndexArray(indices, S::PolylineIndex, pointCount, values);
  if (result.IsFailure()) return result;
  VORNVisualizationLineDefinitionArrayHandle made(
      new VORNDefaultVisualizationLineDefinitionArray());
  result &= made->SetLineDefinitionData(LineFormatOf(edgeType ? edgeType : ""), values.data(),
                                        static_cast<int>(values.size()));
  if (result.IsSuccess()) lines = made;
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::GetIndexArray(const MOLIDOMElement_var& indices,
                                                  const char* valueName, int limit,
                                                  std::vector<int>& values) const {
  return IndexArray(*this, indices, valueName, limit, LongListThreads(), values, nullptr);
}

int NUVXmlRestoratorVisuXML::LongListThreads() const {
  const NUVXmlLongLists* lists = GetLongLists();
  return readAhead_ && lists ? lists->GetThreads() : 1;
}

void NUVXmlRestoratorVisuXML::KeepLongListsOut(NUVXmlDocReader& reader) {
  reader.SetLongLists(kLongLists, kLongListKinds, kLongListBytes, "VisuData");
}

const NUVXmlLongLists::Kind NUVXmlRestoratorVisuXML::kLongLists[kLongListKinds] = {
    {S::Vertices, S::Vertex, S::Face},    {S::Normals, S::Normal, S::Face},
    {S::Indices, S::Index, S::Polygon},   {S::Points, S::Point, S::Edge},
    {S::Indices, S::Index, S::Edge},      {S::Points, S::Point, S::PointArray},
    {S::Indices, S::Index, S::PointArray}};
