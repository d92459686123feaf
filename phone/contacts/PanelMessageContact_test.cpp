/*
 * Checks the inbox at two levels. The first fixtures build a small scene from JSON, with
 * characters C01 and up, numbered rows and two ad rows, and drive the panel directly through
 * SaveChat, SetupUI and SortByTimeChat under a test clock that is moved by hand. The later fixture
 * runs in the game scene, where taps and typed text go through the UI driver and the results are
 * read from the rows, the chat screen, the registry and the logged events. Both read the visible
 * list from the container's children, so they compare the real order and active state.
 */
#include "phone/contacts/PanelMessageContact.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Haptics.h"
#include "engine/object/Documents.h"
#include "engine/object/Find.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/UIDriver.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/ui/UIController.h"
#include "phone/characters/CharacterConfig.h"
#include "phone/chat/testkit/ChatSceneTest.h"

namespace {

using nlohmann::json;

// ---- A small list of its own: ten characters C01..C10 (rank i-1, all unlocked), eleven rows
// and two native-ad rows in one container, with the save record and the registry. ----

class ThreadListTest : public engine::EngineTest {
protected:
    // Not constants, because a derived fixture changes them before it calls this SetUp. The
    // defaults leave one row more than there are characters, so the scene has a spare row to hide.
    int kCharacters = 10;
    int kRows = 11;

    // Pads to two digits, which gives C07 and C10 and fits numbers from 1 to 99.
    static std::string NameOf(int i) { return (i < 10 ? "C0" : "C") + std::to_string(i); }

    void SetUp() override {
        EngineTest::SetUp();
        json characters = json::array();
        for (int i = 1; i <= kCharacters; ++i) {
            engine::Documents::LoadAssets({{NameOf(i),
                                            {{"type", "CharacterInfoSO"},
                                             {"name", NameOf(i)},
                                             {"fields",
                                              {{"_id", i}, {"_sortingOrderMsg", i - 1}, {"_name", NameOf(i)}, {"_isDefault", true}}}}}});
            characters.push_back({{"asset", NameOf(i)}});
        }
        json rows = json::array(), rowRefs = json::array();
        // Ids stay apart by hundreds: row i has its contact component at 100 + i, its name text at
        // 200 + i and its message text at 300 + i, with the ads at 500 + k. Forty rows use 101 to
        // 140, 201 to 240 and 301 to 340, so the ranges do not meet.
        for (int i = 1; i <= kRows; ++i) {
            rows.push_back({{"name", "Row" + std::to_string(i)},
                            {"rect", true},
                            {"components",
                             {{{"type", "engine.ui.Button"}},
                              {{"type", "UIMessageContact"},
                               {"id", 100 + i},
                               {"fields", {{"m_NameText", {{"ref", 200 + i}}}, {"m_MessageText", {{"ref", 300 + i}}}}}}}},
                            {"children",
                             {{{"name", "Name"}, {"rect", true}, {"components", {{{"type", "engine.ui.Text"}, {"id", 200 + i}}}}},
                              {{"name", "Message"}, {"rect", true}, {"components", {{{"type", "engine.ui.Text"}, {"id", 300 + i}}}}}}}});
            rowRefs.push_back({{"ref", 100 + i}});
        }
        for (int k = 1; k <= 2; ++k)
            rows.push_back({{"name", "AD" + std::to_string(k)}, {"rect", true}, {"transform", {{"id", 500 + k}}}});
        // No search field is given to the panel here, so these tests also take its branches for a
        // null m_SearchInputField.
        json objects = json::array(
            {{{"name", "Managers"}, {"components", {{{"type", "DataManager"}}, {{"type", "CharacterConfig"}, {"fields", {{"_characterInfoMsgs", characters}}}}}}},
             {{"name", "Canvas"},
              {"rect", true},
              {"components", {{{"type", "engine.ui.Canvas"}}, {{"type", "UIController"}}}},
              {"children",
               {{{"name", "Threads"},
                 {"rect", true},
                 {"components",
                  {{{"type", "engine.ui.CanvasGroup"}, {"fields", {{"alpha", 0}, {"interactable", false}}}},
                   {{"type", "PanelMessageContact"},
                    {"fields", {{"m_ChatBoxs", rowRefs}, {"_nativeUIs", {{{"ref", 501}}, {{"ref", 502}}}}}}}}},
                 {"children", {{{"name", "List"}, {"rect", true}, {"children", rows}}}}}}}}});
        engine::Documents::LoadScene({{"objects", objects}}, *engine::World::Get().ActiveScene(), "threads");
        list = engine::SceneObject::Find("Threads")->GetComponent<PanelMessageContact>();
        data = DataManager::I();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(data, nullptr);
        Frame();
    }

    // The container's active children, top to bottom: a row by its character, an ad row by name.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        engine::Transform* container = engine::SceneObject::Find("List")->GetTransform();
        for (int i = 0; i < container->ChildCount(); ++i) {
            engine::SceneObject* child = container->GetChild(i)->Owner();
            if (!child->IsActiveSelf()) continue;
            auto* row = child->GetComponent<UIMessageContact>();
            // A row is told by its name text, since an object name such as Row3 says nothing about
            // the character it holds.
            out.push_back(row ? row->NameText()->GetText() : child->GetName());
        }
        return out;
    }
    engine::SceneObject* RowObject(const std::string& name) const {
        engine::Transform* t = engine::SceneObject::Find("List")->GetTransform()->Find(name);
        return t ? t->Owner() : nullptr;
    }
    // Positive numbers stand for characters and negative ones for ads: {3, -1} gives C03, AD1.
    static std::vector<std::string> Names(std::initializer_list<int> ids) {
        std::vector<std::string> out;
        for (int i : ids) out.push_back(i > 0 ? NameOf(i) : "AD" + std::to_string(-i));
        return out;
    }

    PanelMessageContact* list = nullptr;
    DataManager* data = nullptr;
};

TEST_F(ThreadListTest, NewestFirstWithTheAdRowsAfterTwoRowsAndThenEveryThree) {
    // C07 is saved first and C03 sixty seconds later, so C03 leads and C07 follows. The last
    // argument differs between the two saves, and both count towards the order.
    data->SaveChat(7, "seen", false);
    TestClock().Advance(60);
    data->SaveChat(3, "hello", true);
    list->SetupUI();
    // Rows 1-2, ad 1, rows 3-5, ad 2, rows 6-10; those never chatted with keep their ranks.
    EXPECT_EQ(Shown(), Names({3, 7, -1, 1, 2, 4, -2, 5, 6, 8, 9, 10}));
}

// Times a fraction of a second apart still order, and equal times keep the list's order.
TEST_F(ThreadListTest, LastChatTimesCompareExactlyAndTiesKeepTheListOrder) {
    // The saves fall at 0, 0.3, 0.6 and 0.9 seconds. A comparison by whole seconds could take them
    // for ties and put C02 first.
    data->SaveChat(2, "a", true);
    TestClock().Advance(0.3);
    data->SaveChat(5, "b", true);
    TestClock().Advance(0.3);
    data->SaveChat(9, "c", true);
    TestClock().Advance(0.3);
    data->SaveChat(8, "d", true);  // 8 and 4 at the same moment
    data->SaveChat(4, "e", true);
    list->SetupUI();
    // C08 was saved before C04 in the same moment, yet C04 leads, because ties follow the
    // character list and not the order of saving.
    EXPECT_EQ(Shown(), Names({4, 8, -1, 9, 5, 2, -2, 1, 3, 6, 7, 10}));

    TestClock().Advance(0.3);
    data->SaveChat(10, "f", true);
    list->SortByTimeChat();
    // C10 moves to the front and the other rows shift down by one, while the ads go back to places
    // 2 and 6 and so follow other rows than before.
    EXPECT_EQ(Shown(), Names({10, 4, -1, 8, 9, 5, -2, 2, 1, 3, 6, 7}));
}

// Forty characters: enough for a sort that does not keep ties in order to show it.
class ManyThreadsTest : public ThreadListTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which builds the scene from these counts. With as many rows
        // as characters, no row is left over to hide.
        kCharacters = 40;
        kRows = 40;
        ThreadListTest::SetUp();
    }
};

TEST_F(ManyThreadsTest, CharactersWhoseLastLinesCameAtOneMomentKeepTheListOrder) {
    // Saved from last to first with the clock standing still, so the order of saving is the
    // reverse of the expected one.
    for (int i = kCharacters; i >= 1; --i) data->SaveChat(i, "all at once", false);
    list->SetupUI();
    std::vector<std::string> expected = Names({1, 2, -1, 3, 4, 5, -2});
    for (int i = 6; i <= kCharacters; ++i) expected.push_back(NameOf(i));
    EXPECT_EQ(Shown(), expected);
}

TEST_F(ThreadListTest, ARowWithoutACharacterIsHiddenWithAWarning) {
    list->SetupUI();
    EXPECT_FALSE(RowObject("Row11")->IsActiveSelf());
    // The count stays at one however often the list is filled, since SetupUI passes over a row
    // that is already inactive. The text says row 10 because it counts from zero, while the object
    // is called Row11.
    EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 1);
    EXPECT_EQ(Logged().Entries().back().text, "PanelMessageContact: row 10 has no character; it is hidden");
    list->ResetDisplay();  // clearing the search shows the character rows only
    EXPECT_FALSE(RowObject("Row11")->IsActiveSelf());
    EXPECT_EQ(Shown().size(), 12u);
}

// `what` becomes part of the test name, where googletest accepts just letters, digits and
// underscores. `preview` is the text after the last newline of `stored`, so "all said\n" gives an
// empty one.
struct PreviewCase {
    const char* what;
    const char* stored;
    const char* preview;
};

class ThreadPreviews : public ThreadListTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(ThreadPreviews, ThePreviewIsTheLastLineOfTheLastMessage) {
    data->SaveChat(1, "an older line", false);
    data->SaveChat(1, GetParam().stored, false);
    list->SetupUI();
    UIMessageContact* row = list->RowOf("C01");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->MessageText()->GetText(), GetParam().preview);
    // Holds even for the message that ends in a newline, whose preview is empty: the row counts as
    // active through having been given a message, not through the text it shows.
    EXPECT_TRUE(row->IsActive());
    EXPECT_FALSE(list->RowOf("C02")->IsActive());  // never shown a message
}

INSTANTIATE_TEST_SUITE_P(Messages, ThreadPreviews,
                         ::testing::Values(PreviewCase{"OneLine", "see you", "see you"},
                                           PreviewCase{"TwoLines", "first line\nsecond line", "second line"},
                                           PreviewCase{"EndsWithANewline", "all said\n", ""},
                                           PreviewCase{"ThreeLines", "a\nb\nc", "c"}),
                         [](const auto& point) { return std::string(point.param.what); });

TEST_F(ThreadListTest, UpdateChatBoxChangesTheNamedRowOnlyAndIgnoresAnUnknownName) {
    list->SetupUI();
    list->UpdateChatBox("C02", "new\nline");
    list->UpdateChatBox("Nobody", "lost");
    for (int i = 1; i <= kCharacters; ++i)
        EXPECT_EQ(list->RowOf(NameOf(i))->MessageText()->GetText(), i == 2 ? "line" : "") << NameOf(i);
    EXPECT_EQ(list->RowOf("Nobody"), nullptr);
}

// ---- The list in the game scene, with the shipped characters and the chat screen. ----

class PanelMessageContactTest : public ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        registry = UIController::I();
        list = registry->Get<PanelMessageContact>();
        ASSERT_NE(list, nullptr);
        registry->Show<PanelMessageContact>();
        Frame();
        // Showing the list may already have played haptics, so the count starts from zero for the
        // test body.
        engine::Haptics::Reset();
    }
    UIMessageContact* Row(const std::string& name) const { return list->RowOf(name); }
    // The names of the rows shown, top to bottom.
    std::vector<std::string> Listed() const {
        std::vector<std::string> out;
        // Any row leads to the shared container. Orla must be in the message list, but that row
        // may be hidden, as a filtered row keeps its parent.
        engine::Transform* container = Row("Orla")->GetTransform()->Parent();
        for (int i = 0; i < container->ChildCount(); ++i) {
            engine::SceneObject* child = container->GetChild(i)->Owner();
            if (auto* row = child->GetComponent<UIMessageContact>(); row && child->IsActiveSelf())
                out.push_back(row->NameText()->GetText());
        }
        return out;
    }
    // A character of the message list that nobody has unlocked.
    CharacterInfoSO* LockedCharacter() const {
        // Gives the first locked one in list order, or null when all are unlocked, which the
        // caller has to check.
        for (auto& ref : CharacterConfig::I()->CharacterInfoMsgs())
            if (!ref->IsUnlocked()) return ref.Get();
        return nullptr;
    }
    bool AnyEventMentions(const std::string& word) const {
        auto events = Events();
        return std::any_of(events.begin(), events.end(), [&](const std::string& e) { return e.find(word) != std::string::npos; });
    }

    UIController* registry = nullptr;
    PanelMessageContact* list = nullptr;
    engine::ui::UIDriver driver;
};

TEST_F(PanelMessageContactTest, TheFirstShowListsEveryMessageCharacterInRankOrder) {
    std::vector<std::string> ranks;
    for (auto& ref : CharacterConfig::I()->CharacterInfoMsgs()) ranks.push_back(ref->Name());
    EXPECT_EQ(Listed(), ranks);
    EXPECT_EQ(registry->PrePanel(), list);
    EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 0) << LogText();
}

TEST_F(PanelMessageContactTest, SearchLettersInCapitalsMatchNamesInAnyCaseAndClearingShowsAll) {
    const std::vector<std::string> all = Listed();
    ASSERT_TRUE(driver.Type("Canvas/PanelMessageContact/Search", "IN"));
    // The match may fall anywhere in the name: two of these end in "in", and Rosalind has it
    // further inside.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Tamsin", "Corvin", "Rosalind"}));
    EXPECT_FALSE(Row("Orla")->Owner()->IsActiveSelf());
    list->SetupUI();  // a rebuild, as after an invented message, keeps the search
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Tamsin", "Corvin", "Rosalind"}));
    ASSERT_TRUE(driver.Type("Canvas/PanelMessageContact/Search", "ROSA"));  // typed on: "INROSA"
    EXPECT_TRUE(Listed().empty());
    list->ResetDisplay();
    EXPECT_EQ(Listed(), all);
}

TEST_F(PanelMessageContactTest, AnOpenedChatUpdatesThePreviewAndItsBackButtonSortsAndReturnsHere) {
    // A character from further down the list makes the move to the front visible; at() throws if
    // the list has fewer than five.
    CharacterInfoSO* fifth = CharacterConfig::I()->CharacterInfoMsgs().at(4).Get();
    ASSERT_TRUE(Row(fifth->Name())->Owner()->GetComponent<engine::ui::Button>());
    Row(fifth->Name())->OpenOnClick();
    Frame();
    ASSERT_TRUE(chat->IsShow());
    EXPECT_EQ(chat->Character(), fifth);
    EXPECT_FALSE(list->IsShow());

    chat->Submit_OnClick("are you there?\nhello");
    // The preview changes while the chat is still open, showing the part after the newline, but
    // the order waits for Show to sort.
    EXPECT_EQ(Row(fifth->Name())->MessageText()->GetText(), "hello");
    EXPECT_NE(Listed().front(), fifth->Name());  // not sorted before the back button

    chat->Back_OnClick();
    Frame();
    EXPECT_TRUE(list->IsShow());
    EXPECT_EQ(Listed().front(), fifth->Name());
}

TEST_F(PanelMessageContactTest, TappingALockedRowUnlocksItEverywhereOpensTheChatAndShowsNoInterstitial) {
    CharacterInfoSO* locked = LockedCharacter();
    ASSERT_NE(locked, nullptr) << "the shipped message list has no locked character";
    UIMessageContact* row = Row(locked->Name());
    ASSERT_TRUE(row->Badge()->IsActiveSelf());
    // Another cell of the same character elsewhere.
    auto other = engine::Documents::Instantiate(*row, nullptr);
    other->Owner()->SetActive(true);
    other->Setup(locked);
    ASSERT_TRUE(other->Badge()->IsActiveSelf());

    // One tap must clear the badge on both cells, so the unlock has to reach a cell that the inbox
    // does not hold.
    ASSERT_TRUE(driver.Click(row->Owner()));
    Frame();
    EXPECT_TRUE(locked->IsUnlocked());
    EXPECT_FALSE(row->Badge()->IsActiveSelf());
    EXPECT_FALSE(other->Badge()->IsActiveSelf());
    EXPECT_TRUE(row->IsUnlocked());
    EXPECT_TRUE(chat->IsShow());
    EXPECT_EQ(chat->Character(), locked);
    // Neither the SelectChat event nor an ad request with that placement may appear, since the
    // word is looked for in whole event texts.
    EXPECT_FALSE(AnyEventMentions("SelectChat"));
    EXPECT_EQ(Events().back(), "ButtonClick(ButtonName=UIMessageContact_Select)");
    EXPECT_EQ(LightHaptics(), 1);
}

TEST_F(PanelMessageContactTest, TappingAnUnlockedRowAsksForTheSelectChatInterstitial) {
    ASSERT_TRUE(driver.Click(Row("Orla")->Owner()));
    EXPECT_TRUE(chat->IsShow());
    auto events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "SelectChat(NameChar=Orla)"), events.end());
    EXPECT_TRUE(AnyEventMentions("placement=SelectChat"));
    EXPECT_EQ(events.back(), "ButtonClick(ButtonName=UIMessageContact_Select)");
}

// The home screen is found by its type name in the registry.
TEST_F(PanelMessageContactTest, TheBackButtonShowsTheHomeScreen) {
    ASSERT_TRUE(driver.Click("Canvas/PanelMessageContact/Header/Back"));
    // The scene may or may not hold a home screen. With one, the tap swaps the two panels; without
    // one, the registry must warn, and the tap still goes on to log the click and ask for the ad.
    PanelBase* home = nullptr;
    for (auto* panel : engine::FindAll<PanelBase>())
        if (panel->GetType().fullName == "PanelHome") home = panel;
    if (home) {
        EXPECT_TRUE(home->IsShow());
        EXPECT_FALSE(list->IsShow());
    } else {
        std::vector<std::string> warnings;
        for (auto& entry : Logged().Entries()) warnings.push_back(entry.text);
        EXPECT_NE(std::find(warnings.begin(), warnings.end(), "PanelHome not register"), warnings.end());
    }
    EXPECT_TRUE(AnyEventMentions("ButtonClick(ButtonName=PanelMessageContact_Back)"));
    EXPECT_TRUE(AnyEventMentions("placement=PanelMessageContact_Back"));
}

}  // namespace
