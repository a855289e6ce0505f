/*
 * Drives the shell as a player would, through keys, taps and elapsed time, and checks what the
 * scene then shows. The fixture puts the frame on the scene's root and registers four plain
 * screens, which record the data they are handed and can forward to another one. The tests open
 * screens through the navigation and read the back stack by walking it with Escape. Widgets are
 * looked up by node name, so the names used here have to match those the shell gives its nodes.
 */
#include "engine/io/preferences.h"
#include "engine/text/localization.h"
#include "shell/celebration.h"
#include "shell/frame.h"
#include "shell/kit.h"
#include "shell/navigation.h"
#include "shell/notification_bar.h"
#include "shell/tutorial.h"
#include "support/canvas_test.h"

namespace pitchmoor {
namespace {

using enum CanvasKey;

struct Screen : Component, ISettable {
    using Component::Component;

    // The data is stored before forwarding, so a screen that forwards still shows what it was
    // opened with. `forwardTo` is not cleared, so the screen forwards again whenever it is handed
    // data.
    void SetData(const ScreenData& newData) override {
        data = newData;
        if (forwardTo) Navigation::Instance->OpenMenu(*forwardTo);
    }

    ScreenData data;
    std::optional<CanvasKey> forwardTo;
};

class ShellTest : public CanvasTest {
protected:
    ShellTest() {
        // PlayerMenu is the one base menu here. SeasonPass is left out on purpose: a test below
        // needs a key that has no screen.
        navigation.AddScreen(PlayerMenu, ScreenKind::BaseMenu).Add<Screen>();
        for (const CanvasKey key : {ClubOverview, ClubLeagueTable, ClubCalendar})
            navigation.AddScreen(key).Add<Screen>();
    }

    Screen& ScreenOf(CanvasKey key) { return *navigation.GetScreen(key)->Get<Screen>(); }
    /// The screens that Back leads through from here.
    std::string WalkBack() {
        // The current screen comes first, then one name for each Escape until the back button
        // disappears. The walk really navigates, so afterwards the last screen in the path is the
        // open one.
        std::string path = navigation.GetCurrentScreenString();
        while (frame.GetBackButton().IsShown()) {
            Key("Escape");
            path += " " + navigation.GetCurrentScreenString();
        }
        return path;
    }
    static Widget* Named(std::string_view name) {
        for (Widget* widget : Scene::FindAll<Widget>()) {
            if (widget->GetNode().GetName() == name) return widget;
        }
        return nullptr;
    }
    static std::string TextOf(std::string_view name) {
        // A missing widget and an empty label both give an empty string.
        return Named(name) ? Named(name)->GetNode().Get<Text>()->GetText() : "";
    }

    // Members are initialized in the order of declaration, so the shell has been added by the time
    // `Navigation::Instance` is dereferenced for the next one.
    Frame& frame = AddShell(Scene::Root());
    Navigation& navigation = *Navigation::Instance;
};

TEST_F(ShellTest, TheBackStackHoldsEachScreenOnceAndStartsAtABaseMenu) {
    // The cases share one navigation, each starting where the last walk ended. In the second,
    // opening ClubOverview again drops ClubLeagueTable and ClubCalendar from the stack, which
    // leaves only PlayerMenu below it. In the third, opening the base menu last leaves nothing to
    // go back to.
    const std::pair<std::vector<CanvasKey>, std::string> cases[] = {
        {{PlayerMenu, ClubOverview, ClubLeagueTable}, "ClubLeagueTable ClubOverview PlayerMenu"},
        {{PlayerMenu, ClubOverview, ClubLeagueTable, ClubCalendar, ClubOverview}, "ClubOverview PlayerMenu"},
        {{ClubOverview, ClubCalendar, PlayerMenu}, "PlayerMenu"},
    };
    for (const auto& [opened, path] : cases) {
        for (const CanvasKey key : opened) navigation.OpenMenu(key);
        EXPECT_EQ(WalkBack(), path);
    }
}

TEST_F(ShellTest, BackReopensWithoutDataAndSkipsAScreenThatForwards) {
    ScreenOf(ClubLeagueTable).forwardTo = ClubCalendar;
    navigation.OpenMenu(ClubOverview, 7);
    EXPECT_EQ(std::any_cast<int>(ScreenOf(ClubOverview).data), 7);

    navigation.OpenMenu(ClubLeagueTable);
    EXPECT_EQ(WalkBack(), "ClubCalendar ClubOverview");
    // The screen held 7 from its first opening, so an empty value proves that Back handed it new,
    // empty data.
    EXPECT_FALSE(ScreenOf(ClubOverview).data.has_value());
}

TEST_F(ShellTest, AKeyWithoutAScreenIsLoggedAndChangesNothing) {
    navigation.OpenMenu(PlayerMenu);
    navigation.OpenMenu(SeasonPass);
    // Taking the errors also empties the list, which keeps the expected one from failing the test
    // at its end.
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(navigation.GetScreen(PlayerMenu)->IsActiveInHierarchy());
    EXPECT_EQ(WalkBack(), "PlayerMenu");
}

TEST_F(ShellTest, ATutorialShowsOnceAndQuitEndsThemAll) {
    for (const CanvasKey key : {PlayerMenu, ClubOverview, ClubCalendar})
        AddTutorial(*navigation.GetScreen(key), {.title = "Tip"});

    navigation.OpenMenu(PlayerMenu);
    Tap(*Named("tutorial_continue"));
    navigation.OpenMenu(PlayerMenu);
    EXPECT_FALSE(Named("tutorial_continue"));
    EXPECT_EQ(Preferences::GetInt("TUT_PlayerMenu"), 1);

    navigation.OpenMenu(ClubOverview);
    Tap(*Named("tutorial_quit"));
    // This screen's tutorial has not been shown before, so its absence comes from quitting the one
    // on ClubOverview.
    navigation.OpenMenu(ClubCalendar);
    EXPECT_FALSE(Named("tutorial_continue"));
}

TEST_F(ShellTest, ToastsQueueAndARepeatedTextMovesToTheBack) {
    // The first A is on show while the rest wait as B, A, C. The second B then moves behind C,
    // which gives A, A, C, B.
    for (const char* text : {"A", "B", "A", "C", "B"}) NotificationBar::Instance->ShowNotification(text);

    std::string shown;
    RunFor(1);
    // Reads at 1, 4.3, 7.6, 10.9 and 14.2 seconds, one reading for each toast. The fifth finds no
    // toast and adds nothing, which shows that B was not kept twice.
    for (int i = 0; i < 5; ++i, RunFor(3.3f)) shown += TextOf("toast");
    EXPECT_EQ(shown, "AACB");
}

TEST_F(ShellTest, TheWarningsAboutStorageFitTheirToastInEveryLanguage) {
    for (const Language& language : Localization::GetSupportedLanguages()) {
        ASSERT_TRUE(Localization::SetLanguage(language.code));
        for (const char* term : {"storage_unwritable", "storage_not_permitted", "storage_failing", "preferences_lost",
                                 "preferences_unread_not_permitted", "preferences_unread_failing", "load_error_damaged",
                                 "load_error_not_permitted", "load_error_failing"}) {
            NotificationBar::Instance->ShowNotification(Localization::Translate(term));
            RunFor(1);
            Canvas::Instance->UpdateLayout();
            EXPECT_FALSE(Named("toast")->GetNode().Get<Text>()->IsTruncated()) << language.code << ": " << term;
            // With the second above, each text gets 3.5 seconds, a little more than the 3.3
            // between toasts in the queue test, so that the next lookup meets its own toast.
            RunFor(2.5f);
        }
    }
}

TEST_F(ShellTest, ASecondNewspaperReplacesTheFirstAndEndsWithIt) {
    Celebration::Instance->ShowCelebration(NewsType::injury, "First", "");
    RunFor(3);
    Celebration::Instance->ShowCelebration(NewsType::trophy, "Second", "");
    RunFor(2);
    EXPECT_EQ(TextOf("newspaper_title"), "Second");
    EXPECT_TRUE(Celebration::IsRunning);
    // The second newspaper has had only 2.3 seconds by now, but 5.3 have passed since the first
    // began, and that is what ends both.
    RunFor(0.3f);
    EXPECT_FALSE(Named("newspaper_title"));
    EXPECT_FALSE(Celebration::IsRunning);
}

TEST_F(ShellTest, TabsAndDropdownsChooseByTap) {
    Node *first, *second;
    TabMenu* tabs;
    Dropdown* dropdown;
    Element contents = Stack(Stack().Ref(first), DropdownRow("nation", "Nation", dropdown).Ref(second));
    Page(*navigation.GetScreen(PlayerMenu), {}, Tabs(Tab("a", "A", first), Tab("b", "B", second)).Ref(tabs),
         std::move(contents));
    dropdown->SetOptions({{"England"}, {"Spain"}});
    navigation.OpenMenu(PlayerMenu);
    EXPECT_FALSE(dropdown->IsShown());

    Tap(*Named("b"));
    Tap(*dropdown);
    RunFor(1);
    // Options are named after the dropdown and their index from 0, so this one is Spain.
    Tap(*Named("nation_1"));
    EXPECT_EQ(dropdown->GetValue(), 1);
    EXPECT_FALSE(Named("nation_1"));

    // Tab "b" is open before this call. There are two tabs, and asking for 2 brings back the
    // first.
    tabs->InitializeTabs(2);
    EXPECT_TRUE(first->IsActiveSelf());
}

}  // namespace
}  // namespace pitchmoor
