/*
 * Builds the award ceremony's screen and plays it as a set of timed tweens. SetData reads a
 * programme, cancels what an earlier ceremony left running, puts the winner's card back to
 * suspense and adds a hidden row for each place behind the winner. The rows are all started
 * together, each with its own delay, so the last place slides in first and the second place last.
 * One more tween, on the screen's own node, then turns the card over to the winner and shows the
 * close button.
 */
#include "progression/awards/ceremony_view.h"

#include <fmt/core.h>

#include "career/announcements.h"
#include "career/game_manager.h"
#include "engine/core/tween.h"
#include "engine/graphics/rich_text.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "progression/awards/award_ranking.h"
#include "progression/awards/prize_ceremony.h"
#include "shell/kit.h"
#include "world/club.h"
#include "world/extensions.h"

namespace pitchmoor {
using namespace Theme;

namespace {

constexpr float kFadeSeconds = 0.4f;
constexpr float kSlideSeconds = 0.35f;
constexpr float kSlideDistance = 1000;
/// The winner is kept waiting for this many delays after the runner-up.
constexpr float kSuspenseDelays = 2;

constexpr float kTrophySize = 170;
constexpr float kWinnerHeight = 228;
constexpr float kRowHeight = 106;
constexpr float kNameSize = 48;
constexpr float kPlaceWidth = 52;
constexpr float kTallyWidth = 64;
constexpr float kVoteWidth = 124;
constexpr Color kStageLight = Color::Rgb(0x4a3c1c);

// The compatibility club's name is preferred. A missing club or a blank name falls back to the
// lookup by id, and if that is blank too the text is a dash.
std::string GetClubName(const Nominee& player) {
    const auto club = GameManager::Instance->GetCompatibilityClub(player.clubID);
    std::string name = club ? club->GetClubName() : "";
    if (IsBlank(name)) name = GameManager::Instance->GetClubNameById(player.clubID);
    return IsBlank(name) ? "-" : name;
}

std::string Percent(float vote) {
    return FormatPercent(vote, 1);
}

bool IsUser(const RankingPlayer& entry) {
    return entry.GetPlayer().personID == Person::kUserID;
}

// The heading and the rows are both built here and so share gap and padding; with the common width
// constants this keeps each heading above its numbers.
template <class... Cells>
Element TableLine(Cells... cells) {
    return Row(std::move(cells)...).Gap(14).Padding({kGap, 0});
}

Element Heading(const char* term, float width) {
    return Label(Term(term), kLabel.In(kSoftInk).RightAligned().OneLine()).Width(width);
}

/// On paper a mostly white flag needs an edge to be seen.
Element PaperFlag(Image*& flag) {
    return Flag(flag).Border(kSilver, 2);
}

Element Tally(const char* term, Text*& value) {
    return Column(Label(value, kHeading.Centered().OneLine()),
                  Label(Term(term), kLabel.Sized(24).Centered().OneLine()));
}

}  // namespace

std::string PrizeWinnerTitle(PersonalPrize prize) {
    return Localization::Translate("ceremony_prize_winner", {{"PRIZE", Extensions::ToPrizeString(prize)}});
}

// The values are escaped because the result goes into a label that reads markup, where a club name
// holding a tag would change the row's look.
std::string NomineeDetails(const std::string& club, int age, int rating) {
    return Localization::Translate(
        "ceremony_nominee_details",
        EscapeValues({{"CLUB", club}, {"AGE", std::to_string(age)}, {"RATING", std::to_string(rating)}}));
}

PlayerRanking::PlayerRanking(Node& node) : Component(node) {
    constexpr TextStyle kNumber = kSmall.In(kInk).RightAligned().OneLine();
    Mount(node,
          TableLine(Label(_playerRankingText, kNumber.In(kSoftInk)).Width(kPlaceWidth), PaperFlag(_flag),
                    Label(_playerNameText, kBody.In(kInk).Sized(kNameSize).Lines(2)).Grow(),
                    Label(_goalsText, kNumber).Width(kTallyWidth), Label(_assistsText, kNumber).Width(kTallyWidth),
                    Label(_votePercentageText, kNumber.Bold()).Width(kVoteWidth))
              .Height(kRowHeight)
              .Ref(_row));
}

void PlayerRanking::AnnouncePlayer(int place, const RankingPlayer& entry, float delay, PersonalPrize prize) {
    const Nominee& player = entry.GetPlayer();
    _row->background = IsUser(entry) ? kAccent : Color::Clear();
    _flag->picture = GameManager::Instance->GetNationFlagById(player.nationalityID);
    _playerRankingText->SetText(FormatCount(place));
    // One label holds the name and, at half size below it, the details. The name is escaped here,
    // while the details come already escaped from NomineeDetails.
    _playerNameText->SetText(fmt::format("{}\n<size=50%><color=#6A6A6A>{}", EscapeMarkup(player.fullName),
                                         NomineeDetails(GetClubName(player), player.age, player.rating)));
    _goalsText->SetText(FormatCount(entry.GetGoals()));
    _assistsText->SetText(FormatCount(entry.GetAssists()));
    _votePercentageText->SetShown(UsesVoteRanking(prize));
    // Votes are on a scale of 0 to 100, and a value outside it is drawn as the nearer end.
    _votePercentageText->SetText(Percent(Clamp(entry.GetVotePercentage(), 0.0f, 100.0f)));
    SlideIn(delay);
}

// The row is hidden at once, and moveTo raises its opacity in the same step that sets its
// position, so it is first seen where the slide begins. Earlier tweens on the node are cancelled,
// or two slides would compete for one position.
void PlayerRanking::SlideIn(float delay) {
    Tween::CancelAll(GetNode());
    _row->opacity = 0;
    const auto moveTo = [this](float x) {
        _row->opacity = 1;
        _row->GetNode().localPosition.x = x;
    };
    Tween::Value(GetNode(), kSlideDistance, 0, kSlideSeconds, moveTo).SetDelay(delay).SetEase(Ease::OutCubic);
}

PrizeWinnerObject::PrizeWinnerObject(Node& node) : Component(node) {
    Element who = Lines(Label(_playerName, kHeading.In(kGold).Lines(1, 0.6f)).Named("winner"),
                        Line(Flag(_flag), Label(_playerClub, kSmall.In(kText).OneLine()).Grow()),
                        Label(_ageAndRating, kSmall.OneLine()));
    Mount(node, Card(Label(Term("ceremony_suspense"), kHeading.In(kMuted).Centered()).Ref(_suspense),
                     Line(std::move(who).Grow(), Tally("hub_goals", _goalsText), Tally("hub_assists", _assistsText),
                          Tally("ceremony_votes", _votePercentageText).Ref(_voteFigure))
                         .Ref(_dataParent))
                    .Padding({kCardPadding, kSmallGap})
                    .MinHeight(kWinnerHeight)
                    .AlignY(Align::Center)
                    .Ref(_card));
    // This has to follow Mount, since it works through the pointers that the Ref calls fill in.
    ResetWinner();
}

// Undoes ResetWinner by swapping the suspense line for the winner's figures. Name and club are set
// as plain text, so unlike those in a row they need no escaping.
void PrizeWinnerObject::SetWinner(const RankingPlayer& entry, bool showVote) {
    const Nominee& player = entry.GetPlayer();
    _suspense->SetActive(false);
    _dataParent->SetActive(true);
    _card->background = IsUser(entry) ? kHighlight : kCard;
    _card->borderColor = kGold;
    _card->borderWidth = kLine;
    _flag->picture = GameManager::Instance->GetNationFlagById(player.nationalityID);
    _playerName->SetPlainText(player.fullName);
    _playerClub->SetPlainText(GetClubName(player));
    _ageAndRating->SetText(Localization::Translate(
        "ceremony_age_and_rating", {{"AGE", std::to_string(player.age)}, {"RATING", std::to_string(player.rating)}}));
    _goalsText->SetText(FormatCount(entry.GetGoals()));
    _assistsText->SetText(FormatCount(entry.GetAssists()));
    _voteFigure->SetActive(showVote);
    _votePercentageText->SetText(Percent(entry.GetVotePercentage()));
}

// The last winner's texts stay in their labels, hidden along with _dataParent. The border colour
// can stay as well, since a width of 0 leaves nothing to colour.
void PrizeWinnerObject::ResetWinner() {
    _suspense->SetActive(true);
    _dataParent->SetActive(false);
    _card->background = kCard;
    _card->borderWidth = 0;
}

CeremonyView::CeremonyView(Node& root) : Component(root) {
    Page(root, Term("ceremony_title"),
         List(Card(Line(Picture({}).Size(kTrophySize).Ref(_prizeTrophy),
                        Label(_prizeText, kTitle.Sized(64).Lines(2, 0.6f)).Grow()))
                  .Padding({kGap, kSmallGap})
                  .Fill({kStageLight, kCard})
                  .Ref(_background),
              Embed<PrizeWinnerObject>().Ref(_winnerData).Ref(_winnerPanel),
              TableCard(TableLine(Spacer(), Heading("ceremony_goals_short", kTallyWidth),
                                  Heading("ceremony_assists_short", kTallyWidth),
                                  Heading("ceremony_votes", kVoteWidth).Ref(_voteHeading)),
                        _top10Root.In(Column()))
                  .Fill(kPaper)
                  .Clipped()
                  .Ref(_table)),
         Footer(PrimaryButton("continue", Term("Continue"), "arrow_forward").Ref(_closeButton)));
}

void CeremonyView::SetData(const ScreenData& data) {
    const auto* programme = std::any_cast<CeremonyProgramme>(&data);
    if (!programme) return;
    const auto& [prize, season, ranking, delay, nextScreen] = *programme;

    // This must come before FadeIn and the final delay, as it would cancel those too. Without it
    // an earlier ceremony's reveal could still fire and show its winner here.
    Tween::CancelAll(GetNode());
    FadeIn();
    _closeButton->SetShown(false);
    // The key is copied, as the programme may be gone by the time the button is pressed.
    _closeButton->SetListener([key = nextScreen] { OpenScreen(key); });
    _prizeText->SetText(fmt::format("{}\n<size=50%>{}", PrizeWinnerTitle(prize),
                                    Localization::Translate("bar_season", {{"SEASON", std::to_string(season)}})));
    _prizeTrophy->picture = fmt::format("Trophies/{}", NameOf(prize));
    _voteHeading->SetActive(UsesVoteRanking(prize));

    const int places = static_cast<int>(ranking.size());
    _table->SetActive(places > 1);
    _top10Root.Clear();
    // Index 0 is the winner, so place 2 is at index 1. With ten places and a delay of 2 seconds,
    // place 10 waits 2 * 1 = 2 seconds and place 2 waits 2 * 9 = 18.
    for (int place = 2; place <= places; ++place) {
        _top10Root.Add().AnnouncePlayer(place, ranking[place - 1], delay * static_cast<float>(places - place + 1),
                                        prize);
    }
    // With the same numbers the winner follows after 2 * (9 + 2) = 22 seconds, and a winner
    // without rivals still waits two delays. The lambda keeps its own copy of the winner, because
    // ranking refers into data that belongs to the caller.
    Tween::Delay(GetNode(), delay * (static_cast<float>(places - 1) + kSuspenseDelays))
        .OnComplete([this, winner = ranking.front(), showVote = UsesVoteRanking(prize)] {
            _winnerData->SetWinner(winner, showVote);
            _closeButton->SetShown(true);
        });
}

// Only the background fades in gradually; the winner's panel stays hidden until that is done and
// then appears in one step.
void CeremonyView::FadeIn() {
    _winnerData->ResetWinner();
    _winnerPanel->opacity = 0;
    _background->opacity = 0;
    Tween::Value(GetNode(), 0, 1, kFadeSeconds, [this](float alpha) {
        _background->opacity = alpha;
    }).OnComplete([this] { _winnerPanel->opacity = 1; });
}

}  // namespace pitchmoor
