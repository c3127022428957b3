/*
 * Drives the visualization writer with models that misbehave: iterators that hand out null items,
 * a graph nested far too deeply, and getters that report success without filling their results.
 * Small subclasses of the model classes override just the calls that should go wrong, and a data
 * object passes them to Write, which leaves the document and the result code in a Written. Tests
 * with a custom scene iterator pass preserve 0, so that the writer walks the flat iterator. The
 * checks then show what is written around the fault.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "tests/visualization/VizTestSupport.h"

#include <kvoxml/platform/viz/VORNKvoVizNodeIterImpl.h>

namespace {

using namespace viztest;

// A flat scene iterator that hands out a null node in second place.
class GappedNodeIter : public VORNKvoVizNodeIterImpl {
 public:
  using VORNKvoVizNodeIterImpl::VORNKvoVizNodeIterImpl;
  // Position 2 does not advance the base iterator, so no real node is lost: the caller sees the
  // first node, null, then the second node and the rest.
  bool Next() override {
    ++position_;
    return position_ == 2 ? true : VORNKvoVizNodeIterImpl::Next();
  }
  VORNKvoVizNodeImpl* Current() const override {
    return position_ == 2 ? nullptr : VORNKvoVizNodeIterImpl::Current();
  }

 private:
  int position_ = 0;
};

// Data whose flat iterator has a gap and whose hierarchy hands out null faces.
class GappedData : public VORNKvoVizDataImpl {
 public:
  // Keeps its own handle on the top node besides setting the scene root, because each call of
  // GetSceneIterator starts a new walk from it.
  explicit GappedData(const NodeHandle& top) : top_(top) {
    SetSceneRoot(new VORNKvoVizNodeImpl(VORNVisualizationSceneGraphNodeHandle(top.GetImpl())));
  }
  VORNKvoVizNodeIterImpl* GetSceneIterator() const override {
    return new GappedNodeIter(VORNVisualizationSceneGraphNodeHandle(top_.GetImpl()));
  }

 private:
  NodeHandle top_;
};

TEST(VizRobustnessTest, ANullNodeInTheFlatOrderFailsAloneAndTheRestIsWritten) {
  Written out;
  Write(new GappedData(ExampleScene()), 3, out, /*preserve=*/0);
  EXPECT_EQ(out.result, VORN_NULL_ARGUMENT);
  const pugi::xml_node root = out.main.child("SceneGraph").child("SceneNode");
  // The null node writes nothing; every node around it is written.
  EXPECT_STREQ(root.attribute("Type").value(), "Root");
  EXPECT_EQ(ChildNames(root), "SceneNode SceneNode");
  EXPECT_STREQ(root.child("SceneNode").attribute("Type").value(), "Geometry");
  EXPECT_STREQ(root.child("SceneNode").next_sibling().attribute("Type").value(), "PMI");
  EXPECT_TRUE(Find(root, "SceneNode").child("SceneNode").child("SceneNode"));
  // Every node after the first is counted, the null one included.
  EXPECT_STREQ(root.attribute("SceneNodeCount").value(), "8");
}

TEST(VizRobustnessTest, AVeryDeepGraphStopsAtTheNestingLimit) {
  NodeHandle top = Node(L"Root");
  // Each round adds a child to the last node, which gives a single chain of 1001 levels, the root
  // included.
  NodeHandle node = top;
  // Nodes of a type that names no parent stay under the node before them.
  for (int i = 0; i < 1000; ++i) node = Add(node, L"Deep");
  for (int preserve : {1, 0}) {
    Written out;
    Write(DataOver(top), 3, out, preserve);
    int depth = 0;
    // Follows first children downwards. With one child per level, the number of steps is the depth
    // that was written.
    for (pugi::xml_node n = out.main.child("SceneGraph").child("SceneNode"); n;
         n = n.child("SceneNode")) {
      ++depth;
    }
    EXPECT_GE(depth, 256) << "preserve " << preserve;
    // A range rather than one number, because both ways of walking the scene are held to it. It
    // lies far below the 1001 levels of the input.
    EXPECT_LE(depth, 258) << "preserve " << preserve;
    if (preserve == 1) {
      EXPECT_EQ(out.result, VORN_NO_DATA);
    }
  }
}

TEST(VizRobustnessTest, TheSameModelWritesTheSameDocumentTwice) {
  // Every iterator walks from the start, so one data object serves two writers.
  VORNKvoVizDataImpl* data = DataOver(ExampleScene());
  // Holds a use of its own on the data, so that the object outlives the first Write and can be
  // passed to the second.
  VORNUseCountedHolder<VORNKvoVisualizationDataImpl> keep(data);
  Written first, second;
  Write(data, 3, first);
  Write(data, 3, second);
  EXPECT_EQ(first.text, second.text);
}

}  // namespace

namespace {

// Getters that report a value without filling it: the writer's presets show.
class SilentAttributes : public VORNKvoVizAttributesImpl {
 public:
  // Built over an empty handle, so there is no real attribute behind it; the overrides below
  // answer without needing one.
  SilentAttributes() : VORNKvoVizAttributesImpl({}) {}
  bool GetHidden(bool&) const override { return true; }
  bool GetRGBColor(unsigned short&, unsigned short&, unsigned short&) const override {
    return true;
  }
  bool GetAlphaColor(unsigned short&) const override { return true; }
  // Leaves both the number and the name as the writer preset them, which must not lead to a
  // LayerInfo element.
  bool GetLayer(int&, VORNString&) const override { return true; }
};

class SilentNode : public VORNKvoVizNodeImpl {
 public:
  SilentNode() : VORNKvoVizNodeImpl({}) {}
  int GetType() const override { return kGeometry; }
  bool IsLeaf() const override { return false; }
  VORNKvoVizAttributesImpl* GetAttributes() const override { return new SilentAttributes(); }
};

class OneNodeIter : public VORNKvoVizNodeIterImpl {
 public:
  OneNodeIter() : VORNKvoVizNodeIterImpl({}) {}
  bool Next() override { return ++calls_ == 1; }
  // Null before the first Next and after the second. The node is a member, so it belongs to the
  // iterator and must not be deleted by whoever receives it; it is mutable because this const
  // method returns a non-const pointer.
  VORNKvoVizNodeImpl* Current() const override { return calls_ == 1 ? &node_ : nullptr; }

 private:
  int calls_ = 0;
  mutable SilentNode node_;
};

class SilentData : public VORNKvoVizDataImpl {
 public:
  bool GetBackgroundRGBColor(unsigned short&, unsigned short&, unsigned short&) const override {
    return true;
  }
  bool GetBoundingSphere(float*, float&) const override { return true; }
  VORNKvoVizNodeIterImpl* GetSceneIterator() const override { return new OneNodeIter(); }
};

// The expected numbers come from the writer, not the model: 256 for background components, 65535
// for node colours and alpha, 0 for the sphere.
TEST(VizPresetTest, GettersThatFillNothingWriteThePresets) {
  Written out;
  Write(new SilentData(), 3, out, /*preserve=*/0, /*dump=*/true);
  const pugi::xml_node background = out.main.child("BackGroundColor");
  EXPECT_STREQ(background.attribute("Red").value(), "256");
  EXPECT_STREQ(background.attribute("Blue").value(), "256");
  const pugi::xml_node sphere = out.main.child("BoundingSphere");
  EXPECT_STREQ(sphere.attribute("X").value(), "0");
  EXPECT_STREQ(sphere.attribute("Radius").value(), "0");
  const pugi::xml_node node = out.main.child("SceneGraph").child("SceneNode");
  EXPECT_EQ(AttributeNames(node), "Level Type IsLeaf IsHidden Red Green Blue Alpha GeometryCount");
  EXPECT_STREQ(node.attribute("IsHidden").value(), "false");
  EXPECT_STREQ(node.attribute("Red").value(), "65535");
  EXPECT_STREQ(node.attribute("Alpha").value(), "65535");
  // A layer of identifier -1 without a name is no layer.
  EXPECT_FALSE(node.child("LayerInfo"));
}

}  // namespace

namespace {

// Iterators that hand out a null item before each real one.
template <typename Base>
class NullFirst : public Base {
 public:
  using Base::Base;
  // The flag flips on each call, beginning with a gap. For one real item the results are true for
  // null, true for the item, true for another null, then false from the base.
  bool Next() override {
    gap_ = !gap_;
    return gap_ ? true : Base::Next();
  }
  // The return type is taken from the base, so the template fits iterators over different item
  // types and still overrides exactly.
  auto Current() const -> decltype(std::declval<Base>().Current()) override {
    return gap_ ? nullptr : Base::Current();
  }

 private:
  bool gap_ = false;
};

class GappedFace : public VORNKvoVizFaceImpl {
 public:
  // The face is stored here as well as passed to the base, because GetPolygonIterator needs its
  // tessellation.
  explicit GappedFace(const VORNVisualizationMeshHandle& face)
      : VORNKvoVizFaceImpl(face), face_(face) {}
  VORNKvoVizPolygonIterImpl* GetPolygonIterator() const override {
    return new NullFirst<VORNKvoVizPolygonIterImpl>(face_->GetTessellation());
  }

 private:
  VORNVisualizationMeshHandle face_;
};

class GappedFaces : public VORNKvoVizFaceIterImpl {
 public:
  using VORNKvoVizFaceIterImpl::VORNKvoVizFaceIterImpl;
  bool Next() override {
    gap_ = !gap_;
    return gap_ ? true : VORNKvoVizFaceIterImpl::Next();
  }
  VORNKvoVizFaceImpl* Current() const override {
    if (gap_) return nullptr;
    // The base creates a new face for its caller, so it is held here to be freed. It merely tells
    // whether a real face is at this position; a GappedFace is returned in its place.
    std::unique_ptr<VORNKvoVizFaceImpl> face{VORNKvoVizFaceIterImpl::Current()};
    return face ? new GappedFace(face_) : nullptr;
  }
  // Must be set before Current is called, since the inherited constructors do not fill it. Every
  // real position returns this same face, so the class suits bodies with one face.
  VORNVisualizationMeshHandle face_;

 private:
  bool gap_ = false;
};

class GappedMesh : public VORNKvoVizMeshImpl {
 public:
  GappedMesh(const VORNVisualizationMeshBodyHandle& body) : VORNKvoVizMeshImpl(body), body_(body) {}
  VORNKvoVizFaceIterImpl* GetFaceIterator() const override {
    auto* faces = new GappedFaces(body_.GetImpl(), &body_->GetFaces());
    // Needs a body with at least one face, as front() on an empty list is undefined.
    faces->face_ = body_->GetFaces().front();
    return faces;
  }

 private:
  VORNVisualizationMeshBodyHandle body_;
};

class GappedMeshNode : public VORNKvoVizNodeImpl {
 public:
  explicit GappedMeshNode(const VORNVisualizationMeshBodyHandle& body)
      : VORNKvoVizNodeImpl({}), body_(body) {}
  int GetType() const override { return kMesh; }
  bool IsLeaf() const override { return true; }
  VORNKvoVizMeshImpl* GetMesh() const override { return new GappedMesh(body_); }

 private:
  VORNVisualizationMeshBodyHandle body_;
};

class MeshNodeIter : public VORNKvoVizNodeIterImpl {
 public:
  explicit MeshNodeIter(const VORNVisualizationMeshBodyHandle& body)
      : VORNKvoVizNodeIterImpl({}), node_(body) {}
  bool Next() override { return ++calls_ == 1; }
  VORNKvoVizNodeImpl* Current() const override { return calls_ == 1 ? &node_ : nullptr; }

 private:
  int calls_ = 0;
  mutable GappedMeshNode node_;
};

// Starts a chain in which each object creates the next: node iterator, mesh node, mesh, face
// iterator, face, polygon iterator. The last two iterators in it produce the nulls.
class GappedMeshData : public VORNKvoVizDataImpl {
 public:
  explicit GappedMeshData(const VORNVisualizationMeshBodyHandle& body) : body_(body) {}
  VORNKvoVizNodeIterImpl* GetSceneIterator() const override { return new MeshNodeIter(body_); }

 private:
  VORNVisualizationMeshBodyHandle body_;
};

// One face with one triangle makes any miscount visible. The face iterator returns true three
// times, for null, the face and null again, yet the count must be 1 and the face's index 0, not 1.
// The same holds for the polygon.
TEST(VizRobustnessTest, NullFacesAndPolygonsAreNeitherWrittenNorCounted) {
  VORNVisualizationTessellationArrayHandle polygons(
      new VORNDefaultVisualizationTessellationArray());
  const int triangle[] = {0, 1, 2};
  polygons->AddTessellationData(1, triangle, 3);
  VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
  face->SetMeshData(PointsOf({0, 0, 0, 1, 0, 0, 0, 1, 0}), NormalsOf({0, 0, 1, 0, 0, 1, 0, 0, 1}),
                    polygons, {});
  VORNVisualizationMeshBodyHandle body(new VORNDefaultVisualizationMeshBody());
  body->AddFace(face);
  Written out;
  Write(new GappedMeshData(body), 3, out, /*preserve=*/0);
  const pugi::xml_node faces = Find(out.main, "Faces");
  EXPECT_EQ(ChildNames(faces), "Face");
  EXPECT_STREQ(faces.attribute("MeshFaceCount").value(), "1");
  EXPECT_STREQ(faces.child("Face").attribute("Index").value(), "0");
  const pugi::xml_node list = Find(out.main, "Polygons");
  EXPECT_EQ(ChildNames(list), "Polygon");
  EXPECT_STREQ(list.attribute("PolygonCount").value(), "1");
  EXPECT_STREQ(list.child("Polygon").attribute("Index").value(), "0");
  EXPECT_STREQ(faces.child("Face").attribute("PolygonCount").value(), "1");
}

}  // namespace
