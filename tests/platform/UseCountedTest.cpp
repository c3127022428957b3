/*
 * Checks the rules of objects shared by use count, partly while compiling and partly at run time.
 * A static_assert refuses the build if a listed model class can be destroyed from outside. The
 * tests then make small counted objects with VORNMakeHeld, copy, move and convert their holders,
 * and compare use counts and addresses. The constructor and destructor of Base keep the global
 * alive in step, and the tests read it after an inner scope has closed its holders, so an object
 * left over from one test would also upset the next in the same process.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReference.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReferenceArray.h>
#include <kvoxml/platform/assembly/VORNKvoInputProductStructureImpl.h>
#include <kvoxml/platform/assembly/VORNKvoPSInstanceMiscDataImpl.h>
#include <kvoxml/platform/assembly/VORNKvoPSReferenceMiscDataImpl.h>
#include <kvoxml/platform/assembly/VORNKvoVizPSDataImpl.h>
#include <kvoxml/platform/assembly/VORNKvoVizPSReferenceImpl.h>
#include <kvoxml/platform/assembly/VORNVisualizationAsmReference.h>
#include <kvoxml/platform/assembly/VORNVisualizationAsmReferenceArray.h>
#include <kvoxml/platform/base/VORNKvoPersistentIDInstanceName.h>
#include <kvoxml/platform/base/VORNPersistentIDImpl.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDParasolid.h>
#include <kvoxml/platform/base/VORNPersistentIDRuxo.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/base/VORNPersistentIDUndefined.h>
#include <kvoxml/platform/entity/VORNKvoEntityDataImpl.h>
#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>
#include <kvoxml/platform/mfg/VORNKvoMfgDataImpl.h>
#include <kvoxml/platform/misc/VORNKvoMiscDataImpl.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDataImpl.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationAttributes.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationCamera.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationCapture.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationColor.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationCurve.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationEntityID.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationFont.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationHidden.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationLineAttribute.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationLineDefinitionArray.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMaterial.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMesh.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMeshBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationNormalsArrayFloat.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPIDArray.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPMIBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPointBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPoints.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPointsArrayFloat.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPolygonLoop.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPolyline.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationTessellationArray.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationText.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationTextProperties.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationTexture.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationTextureInMemoryImage.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationView.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationWireBody.h>
#include <kvoxml/platform/viz/VORNDocument.h>
#include <kvoxml/platform/viz/VORNFile.h>
#include <kvoxml/platform/viz/VORNKvoVisualizationDataImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizDataImpl.h>
#include <kvoxml/platform/viz/VORNVisualizationCaptureArray.h>
#include <kvoxml/platform/viz/VORNVisualizationSceneGraphNode.h>
#include <kvoxml/platform/viz/VORNVisualizationViewArray.h>

namespace {

template <typename... T>
constexpr bool NoneDestructible() {
  // The trait asks whether unrelated code could destroy a T, so a protected or private destructor
  // makes it false. A single class with a public one turns the whole fold false. The trait needs
  // complete types, so a class added to the list below needs its header included as well.
  return (!std::is_destructible_v<T> && ...);
}

// The objects of the model are shared by use count and delete themselves with
// their last holder, so none of them may live on the stack or in a container.
// (The records and product-structure handles that the library copies before it
// holds them, such as VORNKvoPolicyExchange, are values and are not listed.)
static_assert(NoneDestructible<
                  VORNDefaultVisualizationAsmReference, VORNDefaultVisualizationAsmReferenceArray,
                  VORNDefaultVisualizationAttributes, VORNDefaultVisualizationCamera,
                  VORNDefaultVisualizationCapture, VORNDefaultVisualizationColor,
                  VORNDefaultVisualizationCurve, VORNDefaultVisualizationEntityID,
                  VORNDefaultVisualizationFont, VORNDefaultVisualizationHidden,
                  VORNDefaultVisualizationLineAttribute,
                  VORNDefaultVisualizationLineDefinitionArray, VORNDefaultVisualizationMaterial,
                  VORNDefaultVisualizationMesh, VORNDefaultVisualizationMeshBody,
                  VORNDefaultVisualizationNormalsArrayFloat, VORNDefaultVisualizationPIDArray,
                  VORNDefaultVisualizationPMIBody, VORNDefaultVisualizationPointBody,
                  VORNDefaultVisualizationPoints, VORNDefaultVisualizationPointsArrayFloat,
                  VORNDefaultVisualizationPolygonLoop, VORNDefaultVisualizationPolyline,
                  VORNDefaultVisualizationSceneGraphNode, VORNDefaultVisualizationTessellationArray,
                  VORNDefaultVisualizationText, VORNDefaultVisualizationTextProperties,
                  VORNDefaultVisualizationTexture, VORNDefaultVisualizationTextureInMemoryImage,
                  VORNDefaultVisualizationView, VORNDefaultVisualizationWireBody, VORNDocument,
                  VORNFile, VORNKvoEntityDataImpl, VORNKvoInputProductStructureImpl,
                  VORNKvoMappingDataImpl, VORNKvoMfgDataImpl, VORNKvoMiscDataImpl,
                  VORNKvoPMIDataImpl, VORNKvoPSInstanceMiscDataImpl, VORNKvoPSReferenceMiscDataImpl,
                  VORNKvoPersistentIDInstanceName, VORNKvoVisualizationDataImpl, VORNKvoVizDataImpl,
                  VORNKvoVizPSDataImpl, VORNKvoVizPSReferenceImpl, VORNPersistentIDImpl,
                  VORNPersistentIDNuv, VORNPersistentIDParasolid, VORNPersistentIDRuxo,
                  VORNPersistentIDSource, VORNPersistentIDUndefined, VORNVisualizationAsmReference,
                  VORNVisualizationAsmReferenceArray, VORNVisualizationCaptureArray,
                  VORNVisualizationSceneGraphNode, VORNVisualizationViewArray>(),
              "a use-counted class has a public destructor");

// Counts the objects alive, so that the tests see when the last holder deletes one.
int alive = 0;

// Follows the rule asserted above: with a protected destructor, an object of this class can't be a
// local variable and has to be made on the heap and held.
class Base : public VORNUseCounted {
 public:
  // Runs once for a Derived too, so alive counts objects, not levels of inheritance.
  Base() { ++alive; }

 protected:
  // The override compiles only because the destructor of VORNUseCounted is virtual. That is also
  // what lets a deletion through a base pointer run the destructor of Derived and free its name.
  ~Base() override { --alive; }
};

// Adds a constructor argument, to see it forwarded, and a second level, to convert holders
// upwards.
class Derived : public Base {
 public:
  explicit Derived(std::string name) : name_(std::move(name)) {}
  const std::string& GetName() const { return name_; }

 protected:
  // Has to be written out: the destructor the compiler would supply is public, even under a base
  // with a protected one, and would allow a Derived on the stack.
  ~Derived() override = default;

 private:
  std::string name_;
};

TEST(UseCountedHolderTest, MakeHeldForwardsItsArgumentsAndHoldsTheOnlyUse) {
  {
    // The literal reaches the constructor through VORNMakeHeld and becomes a std::string there.
    const auto held = VORNMakeHeld<Derived>("bracket");
    EXPECT_EQ(held->GetName(), "bracket");
    // A count of 1 shows that making the object left no use of its own behind. With 2, the object
    // would outlive held and alive would still be 1 after the brace.
    EXPECT_EQ(held->GetUseCount(), 1);
    EXPECT_EQ(alive, 1);
  }
  // Read outside the inner braces, because held gives up its use only when its scope ends.
  EXPECT_EQ(alive, 0);
}

TEST(UseCountedHolderTest, ADerivedHolderConvertsToItsBaseAndShares) {
  {
    const VORNUseCountedHolder<Derived> derived = VORNMakeHeld<Derived>("face");
    // Converting from an lvalue copies the holder, which adds a use: the count goes from 1 to 2.
    const VORNUseCountedHolder<Base> copied = derived;
    EXPECT_EQ(copied.GetImpl(), derived.GetImpl());
    EXPECT_EQ(derived->GetUseCount(), 2);

    // A third use, in a holder that isn't const, so that it can be moved from.
    VORNUseCountedHolder<Derived> moving = derived;
    // Converting from an rvalue takes over the use that moving had. The count stays at 3; a
    // conversion that copied instead would give 4 and leave moving set.
    const VORNUseCountedHolder<Base> moved = std::move(moving);
    // Reads a moved-from holder on purpose: being empty afterwards is part of what is tested.
    EXPECT_FALSE(moving);
    EXPECT_EQ(moved.GetImpl(), derived.GetImpl());
    EXPECT_EQ(derived->GetUseCount(), 3);
  }
  // Four holders have gone out of scope, but the emptied one had no use to give back, so three
  // releases bring the count from 3 to 0 and delete the object once.
  EXPECT_EQ(alive, 0);
  // Only upwards: a base holder does not turn into a derived one.
  static_assert(!std::is_convertible_v<VORNUseCountedHolder<Base>, VORNUseCountedHolder<Derived>>);
}

// A handle of a model class passes where its base's handle is asked for.
TEST(UseCountedHolderTest, ASceneNodeHandleIsAcceptedAsAChild) {
  // Both handles have the type of the concrete node class, as VORNMakeHeld returns a holder of the
  // class it is given.
  const auto parent = VORNMakeHeld<VORNDefaultVisualizationSceneGraphNode>(L"Root");
  const auto child = VORNMakeHeld<VORNDefaultVisualizationSceneGraphNode>(L"Geometry");
  // Stops the test if the child was refused, since GetChild(0) below relies on there being one.
  ASSERT_TRUE(parent->AddChild(child).IsSuccess());
  // Equal addresses show that the parent hands back the very node it was given, not a copy of it.
  EXPECT_EQ(parent->GetChild(0).GetImpl(), child.GetImpl());
}

}  // namespace
