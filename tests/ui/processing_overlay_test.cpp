/*
 * Plays the calendar strip of the processing overlay in a running shell and reads back what its
 * cards show. One test takes a career to week 8, advances the clock and compares the last strip
 * seen with the schedule. The other lays out a single card for the competitions of the shipped
 * world in the supported languages. The fixture puts the screen into the frame, turns widgets into
 * plain cards and words the game each card should show.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/graphics/display.h"
#include "engine/text/localization.h"
#include "shell/frame.h"
#include "support/career_test.h"
#include "ui/overlay/calendar_card.h"
#include "ui/overlay/processing_screen.h"
#include "world/local_names.h"
#include "world/reference/tournament_database.h"
#include "world/reference/world_loader.h"

namespace pitchmoor {
namespace {

using enum CalendarSlotType;

/// What a card of the calendar strip shows.
struct Card {
    std::string week;
    std::string game;
    bool transferWindow = false;
    bool current = false;

    bool operator==(const Card&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Card& card) {
        return out << card.week << ": " << card.game << (card.transferWindow ? ", window" : "")
                   << (card.current ? ", current" : "");
    }
};

class ProcessingOverlayTest : public CareerShellTest {
protected:
    // The screen goes into the frame's overlays, so the base class has to build the frame first.
    // The search includes inactive nodes and doesn't depend on the frame being shown yet.
    void Compose(Node& game) override {
        CareerShellTest::Compose(game);
        Embed<ProcessingScreen>().Into(game.GetInChildren<Frame>(Inactive::Include)->GetOverlays());
    }

    static std::vector<Card> ReadStrip() {
        std::vector<Card> cards;
        for (const SimmingCalendarWeek* each : Scene::FindAll<SimmingCalendarWeek>()) {
            Card card;
            for (const Text* text : each->GetNode().GetAllInChildren<Text>()) {
                const std::string& words = text->GetText();
                // The prefix covers both "Week 8" and "Weekend", while "Midweek" has to be named
                // on its own. Time texts join up as "Week 8 Weekend"; other words go to the game
                // line.
                const bool time = words.starts_with("Week") || words == "Midweek";
                std::string& line = time ? card.week : card.game;
                // An icon's text is the name of its picture, so it must stay out of both lines.
                if (text->IsIcon()) {
                    card.transferWindow |= words == "swap_horiz";
                } else {
                    line += line.empty() ? words : " " + words;
                }
            }
            // The current week is told only by a border on one of the card's widgets.
            card.current = std::ranges::any_of(each->GetNode().GetAllInChildren<Widget>(),
                                               [](const Widget* widget) { return widget->borderWidth > 0; });
            cards.push_back(std::move(card));
        }
        return cards;
    }

    // Bounds each wait, so an overlay that never goes can't keep the test running forever.
    static constexpr int kMostFrames = 10'000;

    void WaitForTheOverlayToGo() {
        for (int frame = 0; frame < kMostFrames && ProcessingScreen::Instance->IsShowing(); ++frame) Step();
    }

    /// The user's game at that time point, as a card shows it.
    std::string GameAt(TimePoint time) const {
        for (const PlayableFixtureContext& fixture : Schedule().GetFixturesForTeam(kSecondTierClub, kAlbion)) {
            if (fixture.GetTimePoint() != time) continue;
            // Home or away is seen from the user's club, and the name shown is the opponent's.
            const bool home = fixture.GetHomeClub()->GetClubId() == kSecondTierClub;
            return fmt::format("{} v {} {}", home ? "H" : "A",
                               LocalName(*(home ? fixture.GetAwayClub() : fixture.GetHomeClub())),
                               fixture.GetLocalCompetitionName());
        }
        return "No match";
    }
};

TEST_F(ProcessingOverlayTest, TheStripShowsEachTimePointsGameAndTheWindowOfItsOwnWeek) {
    StartCareer();
    PlayUntilWeek(8);
    // Until the last advance's overlay has faded out, which would take the next one's strip with it.
    WaitForTheOverlayToGo();
    const PlayableFixtureContext played = Calendar().GetCurrentPlayerFixture().value();
    // The expected cards count from week 8, so the test stops here if the user's game falls
    // elsewhere.
    ASSERT_EQ(played.GetTimePoint(), (TimePoint{8, Weekend}));
    Schedule().SimulateFixture(played);
    Schedule().SimulateUnplayedFixturesForSlot(8, Weekend, played);
    Career().SimMatchWithPlayer(played);

    // The strip is cleared as the overlay goes, so it is read as long as it shows.
    Calendar().Advance(/*simAllGames=*/false);
    std::vector<Card> strip;
    // Readings are empty until the strip appears, so an empty one ends the loop only after cards
    // have been seen. The break comes before the assignment, which keeps the last full reading for
    // the checks.
    for (int frame = 0; frame < kMostFrames; ++frame) {
        Step();
        std::vector<Card> cards = ReadStrip();
        if (cards.empty() && !strip.empty()) break;
        strip = std::move(cards);
    }
    ASSERT_EQ(Calendar().GetCurrentTimePoint(), (TimePoint{9, Weekend}));

    // The window opens in week 9; the clock stood in week 8 when the cards were made.
    EXPECT_THAT(strip,
                testing::ElementsAre(Card{"Week 8 Weekend", GameAt({8, Weekend})}, Card{"Week 8 Midweek", "No match"},
                                     Card{"Week 9 Weekend", GameAt({9, Weekend}), true, true},
                                     Card{"Week 9 Midweek", "No match", true},
                                     Card{"Week 10 Weekend", GameAt({10, Weekend}), true}));
    // GameAt words the expected cards too, so this makes sure that both venues really occur. The
    // letters are H, A or the N of "No match"; HNANH would pass.
    std::string venues;
    for (const Card& card : strip) venues += card.game.front();
    EXPECT_THAT(venues, testing::AllOf(testing::HasSubstr("H"), testing::HasSubstr("A")));
}

TEST_F(ProcessingOverlayTest, EveryCompetitionOfTheWorldFitsOnACardInEveryLanguage) {
    Boot();
    SimmingCalendarWeek& card = Canvas::Instance->GetNode().AddChild().Add<SimmingCalendarWeek>();
    const auto world = LoadTournamentDatabase();
    // Longest in bytes, not in letters: an accented letter counts more than once in UTF-8.
    const auto longest = std::ranges::max(world->GetClubs(), {},
                                          [](const ClubDefinitionSO* club) { return club->GetClubName().size(); });
    for (const Language& language : Localization::GetSupportedLanguages()) {
        // Comes before LocalName, which gives the name in the current language.
        ASSERT_TRUE(Localization::SetLanguage(language.code));
        for (const TournamentDefinitionSO* tournament : world->GetTournaments()) {
            const std::string name = LocalName(*tournament);
            card.SetWeekData({.time = {1, Weekend}, .game = {{longest, true, name}}});
            // The one card is refilled for each name, so the layout has to run before truncation
            // and positions are read.
            Canvas::Instance->UpdateLayout();
            const std::vector<Widget*> widgets = card.GetNode().GetAllInChildren<Widget>();
            // The face is known by its width alone; the search relies on there being such a
            // widget.
            const Widget* face = *std::ranges::find_if(
                widgets, [](const Widget* widget) { return widget->GetSize().x == SimmingCalendarWeek::kWidth; });
            for (Text* text : card.GetNode().GetAllInChildren<Text>()) {
                EXPECT_FALSE(text->IsTruncated()) << language.code << ": " << text->GetText();
                const Rect rect = text->GetCanvasRect(), bounds = face->GetCanvasRect();
                // A text can be whole and still stick out above or below the card, as when a name
                // wraps over more lines.
                EXPECT_TRUE(rect.y >= bounds.y && rect.Max().y <= bounds.Max().y) << name << " overflows the card";
            }
        }
    }
}

}  // namespace
}  // namespace pitchmoor
