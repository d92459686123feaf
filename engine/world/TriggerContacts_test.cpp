/*
 * Drives contacts by hand and compares the lines that receivers write into one shared list. Every
 * collider made here sits on its own object beside a ContactNotes component, so the list shows who
 * heard what and in which order across both objects.
 */
#include "engine/world/TriggerContacts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "engine/world/ColliderBox.h"
#include "engine/world/IContactReceiver.h"
#include "engine/world/PhysicsBody.h"

namespace engine {
namespace {

// Notes every contact its object hears, with the other side's tag and body.
class ContactNotes : public LifecycleComponent, public IContactReceiver {
    RINGLET_TYPE(ContactNotes, LifecycleComponent)
public:
    // Points to the fixture's list and must be set before the first contact, because Note uses it
    // without a check.
    std::vector<std::string>* notes = nullptr;
    void OnContactBegin(const Contact& c) override { Note("begin", c); }
    void OnContactStay(const Contact& c) override { Note("stay", c); }
    void OnContactEnd(const Contact& c) override { Note("end", c); }

private:
    // Writes lines such as "Zone begin Ball [Player] body", where the last word appears only if
    // the other side has a body.
    void Note(const char* what, const Contact& c) {
        // Checked on every delivery: `collider` is the hearer's own side and `other` the far one.
        EXPECT_EQ(c.collider->Owner(), Owner());
        EXPECT_EQ(c.otherObject, c.other->Owner());
        notes->push_back(Owner()->GetName() + " " + what + " " + c.otherObject->GetName() + " [" + c.otherTag + "]" +
                         (c.otherBody ? " body" : ""));
    }
};
RINGLET_DEFINE_TYPE(ContactNotes, "Tests.ContactNotes") {}

class TriggerContactsTest : public EngineTest {
protected:
    // The tag and the trigger flag are what the tests vary; the object's name is what shows up in
    // the notes.
    ColliderBox* MakeCollider(const std::string& name, const std::string& tag, bool trigger) {
        SceneObject* go = SceneObject::Create(name).Get();
        go->SetTag(tag);
        go->AddComponent<ContactNotes>()->notes = &notes;
        auto* c = go->AddComponent<ColliderBox>();
        c->SetTrigger(trigger);
        return c;
    }
    std::vector<std::string> notes;
};

TEST_F(TriggerContactsTest, BothObjectsHearBeginStayAndEndWithTheOtherSidesTag) {
    ColliderBox* zone = MakeCollider("Zone", "Goal", true);
    ColliderBox* ball = MakeCollider("Ball", "Player", false);
    ball->Owner()->AddComponent<PhysicsBody>();
    EXPECT_TRUE(TriggerContacts::Begin(ball, zone));
    // The sides are swapped against Begin, and the pair is still found.
    EXPECT_TRUE(TriggerContacts::Stay(zone, ball));
    EXPECT_TRUE(TriggerContacts::InContact(zone, ball));
    EXPECT_EQ(TriggerContacts::Touching(zone), std::vector<ColliderBox*>{ball});
    EXPECT_TRUE(TriggerContacts::End(ball, zone));
    EXPECT_FALSE(TriggerContacts::InContact(zone, ball));
    // The object of the first argument hears first, so the stay lines start with Zone while begin
    // and end start with Ball. Only Ball has a body, so only the lines Zone hears end in "body".
    EXPECT_EQ(notes, (std::vector<std::string>{"Ball begin Zone [Goal]", "Zone begin Ball [Player] body",
                                               "Zone stay Ball [Player] body", "Ball stay Zone [Goal]",
                                               "Ball end Zone [Goal]", "Zone end Ball [Player] body"}));
}

TEST_F(TriggerContactsTest, CallsOutOfTurnDeliverNothing) {
    ColliderBox* zone = MakeCollider("Zone", "", true);
    ColliderBox* ball = MakeCollider("Ball", "", false);
    EXPECT_FALSE(TriggerContacts::Stay(zone, ball));
    EXPECT_FALSE(TriggerContacts::End(zone, ball));
    EXPECT_TRUE(TriggerContacts::Begin(zone, ball));
    // The same pair the other way round is already in contact.
    EXPECT_FALSE(TriggerContacts::Begin(ball, zone));
    // A collider cannot touch itself, even when it is a trigger.
    EXPECT_FALSE(TriggerContacts::Begin(zone, zone));
    // Of the five calls, only the first Begin left notes, one for each side.
    EXPECT_EQ(notes, (std::vector<std::string>{"Zone begin Ball []", "Ball begin Zone []"}));
}

TEST_F(TriggerContactsTest, TwoSolidCollidersHaveNoTriggerContact) {
    ColliderBox* a = MakeCollider("A", "", false);
    ColliderBox* b = MakeCollider("B", "", false);
    EXPECT_FALSE(TriggerContacts::Begin(a, b));
    EXPECT_TRUE(notes.empty());
    // The refusal is not silent: both colliders take part, so the missing trigger is logged with
    // their names.
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              std::vector<std::string>{"A trigger contact between A and B needs a trigger collider; neither is one"});
}

TEST_F(TriggerContactsTest, ADisabledColliderTakesPartInNoContact) {
    ColliderBox* zone = MakeCollider("Zone", "", true);
    ColliderBox* ball = MakeCollider("Ball", "", false);
    ball->SetEnabled(false);
    // Refused without being stored, so the same call can succeed once the collider is enabled
    // again.
    EXPECT_FALSE(TriggerContacts::Begin(zone, ball));
    ball->SetEnabled(true);
    ASSERT_TRUE(TriggerContacts::Begin(zone, ball));
    notes.clear();
    // Switched off while touching: no stay and no end is heard, and the contact is over.
    ball->SetEnabled(false);
    EXPECT_FALSE(TriggerContacts::Stay(zone, ball));
    // False here means that nobody was told, not that the pair was unknown: this call still
    // removes it, as the next check shows.
    EXPECT_FALSE(TriggerContacts::End(zone, ball));
    EXPECT_FALSE(TriggerContacts::InContact(zone, ball));
    EXPECT_TRUE(notes.empty());
}

TEST_F(TriggerContactsTest, OnlyRunningComponentsHearAContact) {
    ColliderBox* zone = MakeCollider("Zone", "", true);
    ColliderBox* ball = MakeCollider("Ball", "", false);
    // Switches off the receiver and not the collider, so the contact itself still begins and Ball
    // is told as usual.
    zone->GetComponent<ContactNotes>()->SetEnabled(false);
    TriggerContacts::Begin(zone, ball);
    EXPECT_EQ(notes, std::vector<std::string>{"Ball begin Zone []"});
}

TEST_F(TriggerContactsTest, ADestroyedColliderIsForgotten) {
    ColliderBox* zone = MakeCollider("Zone", "", true);
    ColliderBox* ball = MakeCollider("Ball", "", false);
    TriggerContacts::Begin(zone, ball);
    Object::Destroy(ball->Owner());
    Frame();
    // Touching skips the dead pair by itself; no Begin, Stay or End has run since to remove it
    // from the list.
    EXPECT_TRUE(TriggerContacts::Touching(zone).empty());
}

}  // namespace
}  // namespace engine
