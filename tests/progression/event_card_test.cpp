/*
 * Follows an event card from the draw that deals it, through the conditions it must meet and the
 * labels it shows, to the effects of the chosen side. Most tests build their own cards with CardOf
 * and hand them to the manager or to the card's own checks; one goes through the whole shipped
 * deck. Random draws are scripted wherever a result depends on them. Career, wallet and
 * relationships are shared state, so tests set them to known levels before they compare. The last
 * test covers the tool that turns the cards' words into translation terms.
 */
#include <gmock/gmock.h>

#include "career/time_controller.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "progression/events/event_card_manager.h"
#include "progression/events/event_card_visuals.h"
#include "progression/events/event_parser.h"
#include "progression/events/users_manager.h"
#include "shell/colors.h"
#include "shell/frame.h"
#include "support/career_test.h"
#include "world/people/manager.h"

namespace pitchmoor {
namespace {

using enum EffectCategory;

// Both sides get empty titles, and the right one may be left without effects; enough for tests
// that look only at what a card does.
RandomEvent CardOf(std::vector<Effect> left, std::vector<Effect> right = {}) {
    return {.LeftEffects = {{}, std::move(left)}, .RightEffects = {{}, std::move(right)}};
}

class EventCardTest : public CareerShellTest {
protected:
    void Compose(Node& game) override {
        CareerShellTest::Compose(game);
        // The manager lives among the frame's overlays, so the shell has to be composed before it.
        Embed<EventCardManager>(deck).Ref(cards).Into(Frame::Instance->GetOverlays());
    }

    static bool CardShows() { return Scene::Find<EventCardVisuals>() != nullptr; }
    static void SetRelationship(Person& person, int level) {
        // A relationship can only be changed by a difference: to go from 50 to 81 this passes 31.
        person.ImproveRelationship(level - person.GetRelationshipLevel());
    }

    EventDeck deck;
    EventCardManager* cards = nullptr;
};

TEST_F(EventCardTest, OneWeekInTenDealsACardAndOneWeekAsksForARating) {
    deck._randomEvents = {CardOf({{Injury, 0}}, {{Injury, 0}})};
    deck._rateGameEvent = CardOf({}, {{RateGame, 0}});
    deck._storePageUrl = "https://example.test/rate";
    StartCareer();
    // The first scripted number decides whether a card is dealt at all, and the following ones
    // serve its choice and its amounts.
    const auto tick = [&](int season, int week, std::initializer_list<float> draws) {
        Random::Generator().Script(draws);
        cards->DisplayRandomEvent(season, week);
        return cards->GetCurrentEvent();
    };

    // Exactly 0.1 is already too much for one week in ten; 0.09 below is enough. Week 18 asks for
    // no rating in the second season.
    EXPECT_EQ(tick(2, 18, {0.1f}), nullptr);
    EXPECT_FALSE(CardShows());

    const RandomEvent* dealt = tick(1, 3, {0.09f, 0, 1, 1});
    ASSERT_NE(dealt, nullptr);
    EXPECT_TRUE(CardShows());
    // Both injuries were written as 0 and get their length on dealing: with draws of 1, the left
    // side comes to 49 weeks and the right to 19.
    EXPECT_EQ(dealt->LeftEffects.GetEffects()[0].GetEffectAmount(), 49);
    EXPECT_EQ(dealt->RightEffects.GetEffects()[0].GetEffectAmount(), 19);
    cards->DoEventEffects(/*left=*/false);
    EXPECT_EQ(Career().GetInjuryStatus(), 19);
    // A draw of 0 would deal a card, so it is the injury just taken on that rules out the only one
    // in the deck.
    EXPECT_EQ(tick(1, 4, {0}), nullptr) << "no card suits an injured player";

    // The rating is asked for in this week without any scripted draw, and although the user is
    // injured.
    tick(1, 18, {});
    cards->DoEventEffects(/*left=*/false);
    EXPECT_EQ(Preferences::GetInt("Rated"), 1);
    EXPECT_FALSE(deck._rateGameEvent.CanDisplayEvent());
}

TEST_F(EventCardTest, ACardNeedsItsAmountsInTheWalletAndACaptainNeedsTrustAndLeadership) {
    StartCareer();
    // Brings the balance to exactly 500, whatever the career began with.
    Wallet().AddToSalaryBalance(500 - Money());
    const auto gems = static_cast<float>(Gems());
    // The size of the amount counts, not its sign: with 500 in hand, a card that gives 501 is held
    // back just like one that takes 501. The category Gems is written in full because the
    // fixture's own Gems() hides the short name.
    const std::pair<Effect, bool> cases[] = {{{Salary, -500}, true},
                                             {{Salary, -501}, false},
                                             {{Salary, 501}, false},
                                             {{EffectCategory::Gems, -gems}, true},
                                             {{EffectCategory::Gems, gems + 1}, false}};
    for (const auto& [effect, possible] : cases) {
        EXPECT_EQ(CardOf({}, {effect}).CanDisplayEvent(), possible) << effect.GetEffectAmount();
    }

    // Both limits are strict: trust has to be over 80 and leadership more than 10 above the club's
    // rating, so 81 with 11 passes and one less of either fails.
    const auto offersArmband = [&](int trust, int leadershipOverClub) {
        SetRelationship(*FindUsersManager(), trust);
        User().GetPlayerStats() = PlayerStats(Career().GetClubRatingById(kSecondTierClub) + leadershipOverClub);
        return RandomEvent::CheckEffects({Captaincy, 0});
    };
    EXPECT_TRUE(offersArmband(81, 11));
    EXPECT_FALSE(offersArmband(80, 11));
    EXPECT_FALSE(offersArmband(81, 10));
}

TEST_F(EventCardTest, OffersComeFromBetterClubsFirstAndNeverTwice) {
    StartCareer(Newcomer(kSecondTierClub, 70));
    // Clears any interest the career began with, since these clubs must all be free to make an
    // offer.
    for (int id = 0; id < 20; ++id) Career().RemoveClubFromInterestedClubs(id);

    std::vector<int> suitors;
    // Ends when no club is left, which a negative id tells. The limit of 30 keeps the loop from
    // running for ever should a club come up again.
    for (int id; suitors.size() < 30 && (id = EventCardManager::GetRandomContractOfferClubId()) >= 0;) {
        suitors.push_back(id);
        // Taking the offer is what removes the club from the next draw.
        cards->OnChoiceActions({{}, {{RandomContractOffer, static_cast<float>(id)}}});
    }

    ASSERT_EQ(suitors.size(), 19) << "every club but his own, and no national team";
    // The first four may come in any order among themselves, but all ahead of the rest. The size
    // asserted above makes it valid to step four places in.
    EXPECT_THAT(std::vector(suitors.begin(), suitors.begin() + 4), testing::UnorderedElementsAre(0, 1, 2, 3));
    // A card that already names a club keeps it; randomizing does not draw another.
    RandomEvent card = CardOf({{RandomContractOffer, 7}});
    EventCardManager::RandomizeEvent(card);
    EXPECT_EQ(card.LeftEffects.GetEffects()[0].GetEffectAmount(), 7);
}

TEST_F(EventCardTest, AChoiceIsAppliedInFullAndSaved) {
    StartCareer();
    // Looked up afresh at each use, because a pointer taken before the restart must not be used
    // after it.
    const auto teammate = [] { return PersonDatabase::Instance->GetTeammatesFromClub(kSecondTierClub).back(); };
    SetRelationship(*FindUsersManager(), 50);
    SetRelationship(*teammate(), 50);
    const int money = Money();

    // Fixes which attribute RandomStat raises; with this draw it is Curve.
    Random::Generator().Script({1});
    cards->OnChoiceActions({{},
                            {{RandomStat, 2},
                             {Stat, -3.9f, PlayerStatType::Speed},
                             {Salary, 700},
                             {ManagerRelations, -2.5f},
                             {TeammateRelations, 10},
                             {Captaincy, 0},
                             {WatchAd, 5},
                             {SpecialOfferGems, 0},
                             {GoToStore, 0}}});
    EXPECT_EQ(CurrentScreen(), "StoreMenu");

    // The test never saves by itself, so whatever is found after loading was saved by making the
    // choice.
    Reboot();
    ASSERT_TRUE(Saves().LoadGame(0));
    EXPECT_EQ(User().GetPlayerStats().GetStatValue(PlayerStatType::Curve), 52);
    EXPECT_EQ(User().GetPlayerStats().GetStatValue(PlayerStatType::Speed), 47);
    EXPECT_EQ(Money(), money + 700);
    // 50 less 2.5 ends at 47, not 48: the fraction is lost downwards.
    EXPECT_EQ(FindUsersManager()->GetRelationshipLevel(), 47);
    EXPECT_EQ(teammate()->GetRelationshipLevel(), 60);
    EXPECT_TRUE(Career().GetCaptaincyStatus());
}

TEST_F(EventCardTest, LabelsGiveTheSignAndColourOfAnEffect) {
    StartCareer();
    // Relationships are percentages, as the language writes them.
    const std::tuple<const char*, Effect, std::string, Color> cases[] = {
        {"en", {Salary, 1200}, "+$1,200", Colors::NeutralEffectColor},
        {"en", {Salary, -800}, "-$800", Colors::NegativeEffectColor},
        {"en", {ManagerRelations, 5}, "+5%", Colors::PositiveEffectColor},
        {"en", {RandomStat, -2}, "-2", Colors::NegativeEffectColor},
        {"en", {Injury, 6}, "6 weeks", Colors::NeutralEffectColor},
        {"en", {ContractOffer, kTopClub}, Career().GetClubNameById(kTopClub), Colors::NeutralEffectColor},
        {"en", {WatchAd, 10}, "+10 gems", Colors::NeutralEffectColor},
        {"es", {ManagerRelations, 6}, "+6\u00a0%", Colors::PositiveEffectColor},
        {"es", {TeammateRelations, -8}, "-8\u00a0%", Colors::NegativeEffectColor},
        {"es", {Stat, 2}, "+2", Colors::PositiveEffectColor},
    };
    // One label serves all cases, so each effect must fully replace the text and colour of the one
    // before.
    auto& label = Spawn<TrainingEffect>();
    const Text& text = *label.GetNode().GetInChildren<Text>();
    for (const auto& [language, effect, shown, color] : cases) {
        Localization::SetLanguage(language);
        label.SetEffect(effect, TruncateToInt(effect.GetEffectAmount()), /*calculateOnRating=*/false);
        // Only the end is compared, which leaves room for an icon in front of the amount.
        EXPECT_THAT(text.GetDisplayedText(), testing::EndsWith(shown));
        // The colour belongs to the background of the widget around the text, not to the text.
        EXPECT_EQ(text.GetNode().GetParent()->Get<Widget>()->background.from, color) << shown;
    }
}

TEST_F(EventCardTest, AnOfferCardShowsItsDiscountAndOnlyTheGemsAmongItsBenefits) {
    StartCareer();
    cards->ShowOfferEvent(CardOf({}, {{Stat, 1}}), {{BenefitType::Pro, 1}, {BenefitType::Gems, 300}}, 0.4f);

    EXPECT_TRUE(Announces("40%"));
    EXPECT_TRUE(Announces("+300"));
    // One effect and two benefits went in, and a single label comes out. An offer does not become
    // the current event either.
    EXPECT_EQ(Scene::FindAll<TrainingEffect>().size(), 1);
    EXPECT_EQ(cards->GetCurrentEvent(), nullptr);
}

TEST_F(EventCardTest, EveryShippedCardIsTranslatedAndFitsAndManyNeedNoWallet) {
    StartCareer();
    // With salary and gems both at zero, the count below is of cards that ask nothing of the
    // wallet.
    Wallet().AddToSalaryBalance(-Money());
    EXPECT_TRUE(Wallet().AddToInstallationGems(-Gems()));
    EventDeck shipped = EventDeck::FromAssets();
    EXPECT_GE(std::ranges::count_if(shipped._randomEvents, &RandomEvent::CanDisplayEvent), 24);

    shipped._randomEvents.push_back(shipped._rateGameEvent);
    for (RandomEvent& card : shipped._randomEvents) {
        // Amounts are drawn before showing, so the labels are measured with the values a user
        // would see.
        EventCardManager::RandomizeEvent(card);
        cards->ShowStandardEvent(card);
        // Sizes and truncation are read below and hold for the new card only once the layout has
        // run.
        Canvas::Instance->UpdateLayout();
        // The scene-wide count also fails if labels of the card shown before are still there.
        EXPECT_EQ(Scene::FindAll<TrainingEffect>().size(),
                  card.LeftEffects.GetEffects().size() + card.RightEffects.GetEffects().size());
        for (const TrainingEffect* label : cards->GetNode().GetAllInChildren<TrainingEffect>()) {
            const Text& caption = *label->GetNode().GetInChildren<Text>();
            EXPECT_FALSE(Trim(caption.GetDisplayedText()).empty()) << "an icon alone: " << caption.GetText();
        }
        for (Text* text : cards->GetNode().GetAllInChildren<Text>()) {
            EXPECT_FALSE(text->IsTruncated()) << text->GetText();
            if (text->IsIcon()) {
                // Width and height may differ by 20 at most; a wider text is taken to be an icon's
                // name written out as a word.
                EXPECT_NEAR(text->GetSize().x, text->GetSize().y, 20) << "no such icon: " << text->GetText();
            }
        }
    }
    EXPECT_THAT(Localization::GetMissingTerms(), testing::IsEmpty());
}

TEST_F(EventCardTest, TheAuthorsAidListsTheWordsAndRenamesThemToTerms) {
    EventParser parser{{{"Rain", "It pours.", {}, {"Stay", {}}, {"Go", {}}}, {}}};
    // The words must be written out first, since renaming puts terms in their place and the file
    // would then list those.
    parser.WriteToCSV(Files::PathOf("events.csv"));
    parser.RenameEventTitlesAndDescriptions();

    // The blank second event still gets its row and number, with four separators for its empty
    // columns, and renaming gives it terms too.
    EXPECT_EQ(Files::Read("events.csv"), "event_id0;Rain;It pours.;Stay;Go\nevent_id1;;;;\n");
    EXPECT_EQ(parser.events[1].RightEffects.GetTitle(), "event_id1_righteffect");
}

}  // namespace
}  // namespace pitchmoor
