/*
 * Tests loading, storing and cloning through the real World, using small component and asset types
 * declared here. Most tests parse a short inline document, look the objects up by name, then check
 * field values together with the log. The log checks matter as much as the values: loading carries
 * on after a problem, so a message is often the only sign of one. Expected messages are compared
 * in order, which pins down the stages of loading as well.
 */
#include "engine/object/Documents.h"

#include <gtest/gtest.h>

#include "engine/object/DataAsset.h"
#include "engine/object/DocumentCallbacks.h"
#include "engine/object/PackedResources.h"
#include "engine/object/Script.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/testkit/HostileJson.h"

namespace engine {
namespace {

using json = nlohmann::json;

// An asset that can refer to another asset of its own type, for the tests of references between
// assets.
class Palette : public DataAsset {
    RINGLET_TYPE(Palette, DataAsset)
public:
    Color main;
    Ref<Palette> fallback;
};
RINGLET_DEFINE_TYPE(Palette, "Tests.Palette") {
    type.Field("main", &Palette::main);
    type.Field("fallback", &Palette::fallback);
}

// A plain record with no type registration of its own; it declares its fields to a builder so that
// it can be an element of a vector field.
struct Line {
    std::string text;
    int sender = 0;
    static void DeclareFields(RecordBuilder<Line>& r) {
        r.Field("text", &Line::text);
        r.Field("sender", &Line::sender);
    }
};

// Has one field of each kind that matters here: number, text, list of records, and references to a
// component, an object and an asset. The two members that are not declared as fields record what
// the loader did, and so are neither stored nor cloned.
class Widget : public Script, public IDocumentCallbacks {
    RINGLET_TYPE(Widget, Script)
public:
    int count = 0;
    float speed = 1;
    std::string label;
    std::vector<Line> lines;
    Ref<Widget> partner;
    Ref<SceneObject> target;
    Ref<Palette> palette;
    int loadedCallbacks = 0;
    bool awakeSawCount = false;
    void BeforeWrite() override {}
    // Counts calls, so a test can tell a callback that ran once from one that was missed or
    // repeated.
    void AfterRead() override { ++loadedCallbacks; }

protected:
    // Any non-zero count shows that fields were read before creation, as the member starts at 0.
    void OnCreate() override { awakeSawCount = count != 0; }
};
RINGLET_DEFINE_TYPE(Widget, "Tests.Widget") {
    type.Field("count", &Widget::count);
    type.Field("speed", &Widget::speed);
    type.Field("label", &Widget::label);
    type.Field("lines", &Widget::lines);
    type.Field("partner", &Widget::partner);
    type.Field("target", &Widget::target);
    type.Field("palette", &Widget::palette);
}

// A component whose text may be absent.
class Caption : public Script {
    RINGLET_TYPE(Caption, Script)
public:
    std::optional<std::string> text;
};
RINGLET_DEFINE_TYPE(Caption, "Tests.Caption") { type.Field("text", &Caption::text); }

class DocumentsTest : public EngineTest {
protected:
    void TearDown() override {
        // Resources added by name, such as "Pair", are held statically and would otherwise still
        // be there for the next test.
        PackedResources::Clear();
        EngineTest::TearDown();
    }
};

// Id 3 refers forward to id 5 and back to id 1, so both directions are covered. B is inactive
// while its Widget is separately disabled, which lets the two flags be checked apart. The second
// line has no sender, to show a default inside a record.
const char* kScene = R"({"objects": [
  {"name": "Root", "id": 1, "children": [
     {"name": "A", "id": 2, "rect": true, "transform": {"anchorOffset": [10, 20, 0], "size": [50, 60]},
      "components": [{"type": "Tests.Widget", "id": 3, "fields": {
          "count": 7, "label": "hello", "partner": {"ref": 5}, "target": {"ref": 1},
          "palette": {"asset": "Warm"}, "lines": [{"text": "hi", "sender": 1}, {"text": "yo"}]}}]},
     {"name": "B", "id": 4, "active": false,
      "components": [{"type": "Tests.Widget", "id": 5, "enabled": false, "fields": {"count": 2}}]}
  ]}
]})";

TEST_F(DocumentsTest, SceneLoadsActivatesAndStoresBackToAnEqualDocument) {
    // Loaded before the scene, because "Warm" is looked up while the Widget's fields are being
    // read.
    Documents::LoadAssets({{"warm.json", json::parse(R"({"type": "Tests.Palette", "name": "Warm", "fields": {"main": "#FF8000"}})")}});
    Scene* scene = World::Get().CreateScene("Doc");
    Documents::LoadScene(json::parse(kScene), *scene, "doc.json");
    SceneObject* a = SceneObject::Find("A");
    ASSERT_NE(a, nullptr);
    auto* w = a->GetComponent<Widget>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->awakeSawCount);  // fields are set before the creation hook
    EXPECT_EQ(w->label, "hello");
    ASSERT_EQ(w->lines.size(), 2u);
    EXPECT_EQ(w->lines[1].text, "yo");
    EXPECT_EQ(w->lines[1].sender, 0);  // left out: its default
    // The document's {"ref": 1} is Root, which is also A's parent, so the reference can be checked
    // without a search by name.
    EXPECT_EQ(w->target.Get(), a->GetTransform()->Parent()->Owner());
    ASSERT_TRUE(w->partner);
    EXPECT_FALSE(w->partner->Enabled());
    EXPECT_FALSE(w->partner->WasCreated());  // its object is inactive
    ASSERT_TRUE(w->palette);
    // Each pair of hex digits is divided by 255: FF gives 1, 80 is 128 and gives 128/255, and 00
    // gives 0.
    EXPECT_EQ(w->palette->main, Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(w->loadedCallbacks, 1);
    // No warnings either, so every key in the document was recognised.
    EXPECT_TRUE(Logged().Entries().empty());

    json stored = Documents::StoreScene(*scene);
    Scene* again = World::Get().CreateScene("Again");
    Documents::LoadScene(stored, *again, "stored");
    // Compared with the first stored form, not with kScene, because storing writes every field and
    // renumbers. Root becomes 1 and its transform 2, then A is 3, A's transform 4 and its Widget
    // 5. Loading and storing again walks the same order and must give the same numbers.
    EXPECT_EQ(Documents::StoreScene(*again), stored);
}

TEST_F(DocumentsTest, CloneReferencesPointIntoTheCloneAndOutsideOnesStay) {
    auto outside = SceneObject::Create("Outside");
    auto* palette = DataAsset::CreateAsset<Palette>("Cool");
    // L and R refer to each other, so whichever is copied first points at something that does not
    // exist yet. This fails if fields are copied before the whole tree is.
    PackedResources::Add("Pair", json::parse(R"({"objects": [{"name": "Pair", "id": 1, "children": [
        {"name": "L", "id": 2, "components": [{"type": "Tests.Widget", "id": 3, "fields": {"partner": {"ref": 5}, "palette": {"asset": "Cool"}}}]},
        {"name": "R", "id": 4, "components": [{"type": "Tests.Widget", "id": 5, "fields": {"partner": {"ref": 3}}}]}]}]})"));
    auto* tmpl = PackedResources::Load<SceneObject>("Pair");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->IsTemplate());
    EXPECT_FALSE(tmpl->IsActiveInTree());
    // Set in code after loading, so it is in no document: the clone can only get it from the
    // template's current values. It also gives the template a reference to an ordinary object
    // outside itself.
    tmpl->GetTransform()->GetChild(1)->GetComponent<Widget>()->target = outside.Get();

    SceneObject* copy = Documents::Instantiate(*tmpl);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Pair(Clone)");
    EXPECT_TRUE(copy->IsActiveInTree());
    auto* l = copy->GetTransform()->GetChild(0)->GetComponent<Widget>();
    auto* r = copy->GetTransform()->GetChild(1)->GetComponent<Widget>();
    // Both partners must be the copies. Had the references been copied as they stand, l's partner
    // would be the Widget in the template.
    EXPECT_EQ(l->partner.Get(), r);
    EXPECT_EQ(r->partner.Get(), l);
    EXPECT_EQ(l->palette.Get(), palette);
    EXPECT_EQ(r->target.Get(), outside.Get());
    // The hooks have run by the time Instantiate returns, with no frame step in between.
    EXPECT_TRUE(l->WasCreated());
    // The template itself is untouched.
    EXPECT_NE(tmpl->GetTransform()->GetChild(0)->GetComponent<Widget>()->partner.Get(), r);
}

TEST_F(DocumentsTest, ProblemsAreLoggedWithDocumentAndFieldAndTheRestLoads) {
    Scene* scene = World::Get().CreateScene("Bad");
    Documents::LoadScene(json::parse(R"({"objects": [
        {"name": "X", "components": [
            {"type": "Tests.Nothing"},
            {"type": "Tests.Widget", "fields": {"count": "many", "partner": {"ref": 99}, "label": "kept"}}]}]})"),
                         *scene, "bad.json");
    auto* w = SceneObject::Find("X")->GetComponent<Widget>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->label, "kept");
    EXPECT_EQ(w->count, 0);
    auto errors = Logged().Texts(LogLevel::Error);
    // The unknown type comes first because it is found while objects are built. Field errors
    // follow in the order the fields are declared, count before partner. "label" is read between
    // them and is unaffected by either.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "bad.json: unknown component type 'Tests.Nothing' on 'X'");
    EXPECT_EQ(errors[1], "bad.json: field 'count' of X (Tests.Widget): expected a number");
    // The loader resolves id 99 to null without complaint; it is the read of the field that
    // rejects it.
    EXPECT_EQ(errors[2], "bad.json: field 'partner' of X (Tests.Widget): missing reference {\"ref\":99}");
}

TEST_F(DocumentsTest, AnIdUsedTwiceIsAnErrorAndReferencesKeepTheFirst) {
    Scene* scene = World::Get().CreateScene("Twice");
    // Both the object id 7 and the component id 8 are used twice, as the two share one set of ids
    // per document.
    Documents::LoadScene(json::parse(R"({"objects": [
        {"name": "First", "id": 7, "components": [{"type": "Tests.Widget", "id": 8, "fields": {"target": {"ref": 7}}}]},
        {"name": "Second", "id": 7, "components": [{"type": "Tests.Widget", "id": 8, "fields": {"partner": {"ref": 8}}}]}]})"),
                         *scene, "twice.json");
    auto errors = Logged().Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "twice.json: id 7 of object 'Second' is already used in this document");
    EXPECT_EQ(errors[1], "twice.json: id 8 of component Tests.Widget on 'Second' is already used in this document");
    SceneObject* first = SceneObject::Find("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetComponent<Widget>()->target.Get(), first);
    // Second's own Widget also claims id 8, yet the reference leads to First's, which was recorded
    // earlier.
    EXPECT_EQ(SceneObject::Find("Second")->GetComponent<Widget>()->partner.Get(), first->GetComponent<Widget>());
}

TEST_F(DocumentsTest, AssetsMayReferenceEachOtherAndMissingResourceIsNone) {
    auto made = Documents::LoadAssets({
        {"a.json", json::parse(R"({"type": "Tests.Palette", "name": "A", "fields": {"fallback": {"asset": "B"}}})")},
        {"b.json", json::parse(R"({"type": "Tests.Palette", "name": "B", "fields": {"main": [0, 0, 1]}})")},
    });
    ASSERT_EQ(made.size(), 2u);
    auto* a = dynamic_cast<Palette*>(made[0]);
    ASSERT_TRUE(a->fallback);
    EXPECT_EQ(a->fallback->main, Color::Blue());
    // Asking for a resource that does not exist is an ordinary question with a null answer, so the
    // empty log below covers this call too.
    EXPECT_EQ(PackedResources::Load("GameSettings"), nullptr);
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(DocumentsTest, StaleKeysAreNamedWithTheirDocumentAndTheRestLoads) {
    Scene* scene = World::Get().CreateScene("Stale");
    Documents::LoadScene(json::parse(R"({"objects": [
        {"name": "X", "visible": false, "transform": {"worldPosition": [1, 2, 3]},
         "components": [{"type": "Tests.Widget", "on": true, "fields": {"label": "kept", "cout": 4}}]}]})"),
                         *scene, "stale.json");
    Documents::LoadAssets({{"p.json", json::parse(R"({"type": "Tests.Palette", "name": "P", "guid": "x"})")}});
    ASSERT_NE(SceneObject::Find("X"), nullptr);
    EXPECT_EQ(SceneObject::Find("X")->GetComponent<Widget>()->label, "kept");
    // The order shows the stages: unknown keys of the object and component are reported during
    // building, unknown fields only when fields are read, the transform's before the Widget's. The
    // type is engine.Transform as the object has no "rect".
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              (std::vector<std::string>{"stale.json: object 'X' has no key 'visible'",
                                        "stale.json: component Tests.Widget on 'X' has no key 'on'",
                                        "stale.json: X (engine.Transform) has no field 'worldPosition'",
                                        "stale.json: X (Tests.Widget) has no field 'cout'",
                                        "p.json: asset has no key 'guid'"}));
}

// A document nested past the reading limit (one made in code rather than read) is skipped with
// an error naming it: its objects would be built recursively, one level of children at a time.
TEST_F(DocumentsTest, ADocumentNestedPastTheReadingLimitIsSkipped) {
    json scene = {{"objects", json::array({json::object()})}};
    json* object = &scene["objects"][0];
    // Each step adds an array and an object, so the document nests about 200000 levels. Moving a
    // pointer down builds it in place, without recursion and without copying what is already
    // there.
    for (int i = 0; i < 100000; ++i) {
        (*object)["children"] = json::array({json::object()});
        object = &(*object)["children"][0];
    }
    Documents::LoadScene(scene, *World::Get().CreateScene("Deep"), "deep.json");
    EXPECT_EQ(Documents::LoadTemplate(scene, "DeepTemplate"), nullptr);
    json asset = {{"type", "Tests.Palette"}, {"name", "Deep"}};
    // Here the depth is inside a field value instead of in children, so the check has to look at
    // the whole document.
    asset["fields"]["main"] = HostileJson::DeepValue(100000);
    std::vector<std::pair<std::string, json>> assets;  // moved in: a copy of the deep one would recurse
    assets.emplace_back("deep.json", std::move(asset));
    assets.emplace_back("b.json", json::parse(R"({"type": "Tests.Palette", "name": "B", "fields": {"main": "blue"}})"));
    auto made = Documents::LoadAssets(assets);
    // The deep asset is skipped and the batch goes on. B is still made although its "main" is
    // malformed, because a bad field does not discard its asset.
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->GetName(), "B");
    // Objects without a name are called "SceneObject" by the loader, so finding none shows that no
    // part of the deep scene was built.
    EXPECT_EQ(SceneObject::Find("SceneObject"), nullptr);
    auto errors = Logged().Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], "deep.json is nested deeper than 256 levels; skipped");
    EXPECT_EQ(errors[1], "DeepTemplate is nested deeper than 256 levels; skipped");
    EXPECT_EQ(errors[2], "deep.json is nested deeper than 256 levels; skipped");
    // rfind from position 0 tests only how the message begins, leaving the wording of the colour
    // error open.
    EXPECT_EQ(errors[3].rfind("b.json: field 'main'", 0), 0u) << errors[3];
}

TEST_F(DocumentsTest, AnOptionalFieldIsAbsentWhenLeftOutOrNullAndKeepsThatThroughStoreAndClone) {
    Scene* scene = World::Get().CreateScene("Captions");
    // "Out" has no fields entry at all and "Null" has an explicit null; both must end up absent,
    // and both must differ from the empty text of "Set".
    Documents::LoadScene(json::parse(R"({"objects": [
        {"name": "Out", "components": [{"type": "Tests.Caption"}]},
        {"name": "Null", "components": [{"type": "Tests.Caption", "fields": {"text": null}}]},
        {"name": "Set", "components": [{"type": "Tests.Caption", "fields": {"text": ""}}]},
        {"name": "Bad", "components": [{"type": "Tests.Caption", "fields": {"text": 5}}]}]})"),
                         *scene, "captions.json");
    auto caption = [](const char* name) { return SceneObject::Find(name)->GetComponent<Caption>(); };
    EXPECT_EQ(caption("Out")->text, std::nullopt);
    EXPECT_EQ(caption("Null")->text, std::nullopt);
    EXPECT_EQ(caption("Set")->text, "");
    // A value of the wrong kind leaves the field as it was, which here means absent, not empty.
    EXPECT_EQ(caption("Bad")->text, std::nullopt);
    EXPECT_EQ(Logged().Texts(LogLevel::Error),
              std::vector<std::string>{"captions.json: field 'text' of Bad (Tests.Caption): expected a string"});

    EXPECT_NE(Documents::StoreObject(*SceneObject::Find("Set")).dump().find(R"("text":"")"), std::string::npos);
    // An absent value is written as null instead of being left out, so it stays distinct from the
    // empty text above. dump() without an indent puts no spaces in, which the searched text relies
    // on.
    EXPECT_NE(Documents::StoreObject(*SceneObject::Find("Null")).dump().find(R"("text":null)"), std::string::npos);
    // Changed after loading, so the clones below show that live values are copied and not what the
    // document said.
    caption("Null")->text = "was none";
    EXPECT_EQ(Documents::Instantiate(*caption("Set"))->text, "");
    caption("Set")->text.reset();
    // The earlier clone is named "Set(Clone)", so "Set" still means the original, whose text has
    // just been cleared.
    EXPECT_EQ(Documents::Instantiate(*caption("Set"))->text, std::nullopt);
    EXPECT_EQ(Documents::Instantiate(*caption("Null"))->text, "was none");
}

}  // namespace
}  // namespace engine
