/*
 * Checks copying with two test types, Chaser deriving from Mover, so that fields from two levels
 * of a type chain take part. Source builds a chaser with its registered fields set, and
 * ExpectCopied repeats the same values as literals, so the two have to be changed together. The
 * tests cover a destination without the component, one that has it already, and the order in which
 * fields are listed.
 */
#include "foundation/core/ComponentUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Script.h"
#include "engine/testkit/EngineTest.h"

namespace {

using engine::SceneObject;
using engine::Ref;

class Mover : public engine::Script {
    RINGLET_TYPE(Mover, engine::Script)
public:
    float speed = 1;
    std::vector<int> path;
};
RINGLET_DEFINE_TYPE(Mover, "Tests.Mover") {
    type.Field("speed", &Mover::speed);
    type.Field("path", &Mover::path);
}

class Chaser : public Mover {
    RINGLET_TYPE(Chaser, Mover)
public:
    Ref<SceneObject> target;
    std::string label;
    // Counts the calls of OnCreate. It is not registered as a field, so a copy leaves it alone and
    // it tells whether a component was reused.
    int awakened = 0;

protected:
    void OnCreate() override { ++awakened; }
};
RINGLET_DEFINE_TYPE(Chaser, "Tests.Chaser") {
    type.Field("target", &Chaser::target);
    type.Field("label", &Chaser::label);
}

class ComponentUtilTest : public engine::EngineTest {
protected:
    Chaser* Source() {
        auto* c = SceneObject::Create("Source")->AddComponent<Chaser>();
        c->speed = 4.5f;
        c->path = {1, 2, 3};
        c->target = SceneObject::Create("Prey");
        c->label = "hunter";
        c->SetEnabled(false);
        return c;
    }
    static void ExpectCopied(const Chaser& copy, const Chaser& source) {
        EXPECT_EQ(copy.speed, 4.5f);
        EXPECT_EQ(copy.path, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(copy.target.Get(), source.target.Get());  // the same object, not a copy of it
        EXPECT_EQ(copy.label, "hunter");
        EXPECT_FALSE(copy.Enabled());
    }
};

TEST_F(ComponentUtilTest, CopyAddsTheComponentWhereThereIsNone) {
    auto* source = Source();
    auto destination = SceneObject::Create("Destination");
    Chaser* copy = Utils::ComponentUtil::CopyComponent(source, destination.Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->Owner(), destination.Get());
    ExpectCopied(*copy, *source);
    // The copy answers the name of the object it was added to, not "Source".
    EXPECT_EQ(copy->GetName(), "Destination");
}

TEST_F(ComponentUtilTest, CopyOverwritesTheComponentAlreadyThere) {
    auto* source = Source();
    auto destination = SceneObject::Create("Destination");
    auto* existing = destination->AddComponent<Chaser>();
    // Longer than the source's path of three, so a leftover fourth element would show if the
    // values were not replaced as a whole.
    existing->path = {9, 9, 9, 9};
    // Taken as its base type, the source still copies as what it is.
    const Mover* asBase = source;
    // The template works with Mover here, but the overload it calls looks for the run-time type,
    // Chaser. It therefore finds the existing chaser, and the result is cast back to Mover.
    Mover* copy = Utils::ComponentUtil::CopyComponent(asBase, destination.Get());
    EXPECT_EQ(copy, existing);
    // One component that was created once: the existing one was filled in, not replaced or joined
    // by another.
    EXPECT_EQ(destination->GetComponents<Chaser>().size(), 1u);
    EXPECT_EQ(existing->awakened, 1);
    ExpectCopied(*existing, *source);
}

TEST_F(ComponentUtilTest, AllFieldsListTheTypesOwnBeforeItsBases) {
    std::vector<std::string> names;
    for (const auto* f : Utils::ComponentUtil::GetAllFields(&Chaser::StaticType())) names.push_back(f->name);
    // The bases of Mover may register fields too, and those would follow these four, so the size
    // is a lower bound and only the first four names are compared.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 4),
              (std::vector<std::string>{"target", "label", "speed", "path"}));
    EXPECT_TRUE(Utils::ComponentUtil::GetAllFields(nullptr).empty());
}

}  // namespace
