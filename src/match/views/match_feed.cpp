/*
 * Turns feed entries into lines of a scrolling list: `MatchFeed::Add` works out colour, text and
 * icon, hands them to a new `HighlightObject` and scrolls to it. A score is written into the text
 * as the line is added, so older lines keep the score of their time.
 */
#include "match/views/match_feed.h"

#include <fmt/core.h>

#include "career/game_manager.h"
#include "engine/text/localization.h"
#include "match/match_score.h"
#include "shell/kit/page.h"
#include "world/club.h"

namespace pitchmoor {

using namespace Theme;
using enum HighlightType;

namespace {

constexpr float kMarkSize = 84;
constexpr float kMinuteWidth = 84;

std::string TextOf(const FeedEntry& entry, const MatchScore& score) {
    // An entry need not have a club; the name is then empty.
    const std::string club = entry.club ? entry.club->GetClubName() : "";
    // Offers every term both CLUB and LASTNAME, so a translation may use either.
    const auto say = [&](std::string_view term) {
        return Localization::Translate(
            term, {{"CLUB", club}, {"LASTNAME", GameManager::Instance->GetMyPlayer()->GetLastName()}});
    };
    // Puts the score after the translated term, as in "<term>: 2 - 1".
    const auto sayScore = [&](std::string_view term) {
        return fmt::format("{}: {} - {}", say(term), score.home.goals, score.away.goals);
    };

    switch (entry.type) {
        case GameStart: return say("match_kickoff");
        case HighlightType::Goal: return say("match_goal");
        case HalfTime: return sayScore("match_halftime");
        case GameOver: return sayScore("match_fulltime");
        case Substitution: return say("match_substitutedon");
        case ExtraTime: return say("match_extratime");
        case PlayerGoal: return say("match_playergoal");
        case PlayerAssist: return say("match_playerassist");
        case PlayerSubbedOff: return say("match_subbedoff");
        case Penalties: return say("match_penalties");
        case PenaltyGoal: return club + " " + say("match_penaltygoal");
        case PenaltyMiss: return club + " " + say("match_penaltymiss");
    }
    // Reached only by a type that the switch does not list.
    return {};
}

const char* IconOf(HighlightType type) {
    switch (type) {
        case HighlightType::Goal:
        case PlayerGoal:
        case PlayerAssist:
        case PenaltyGoal: return "Match sprites/ball";
        case Substitution:
        case PlayerSubbedOff: return "Match sprites/substitution";
        case PenaltyMiss: return "Match sprites/miss";
        default: return "Match sprites/whistle";
    }
}

}  // namespace

HighlightObject::HighlightObject(Node& node) : Component(node) {
    // The fixed widths of minute and mark let the texts line up from row to row, whatever the
    // number of digits.
    Mount(node, Line(Label(_highlightTimeText, kSmall.Bold().OneLine()).Width(kMinuteWidth),
                     Stack(Picture({}).Size(kIcon - kTinyGap).Ref(_highlightIcon))
                         .Size(kMarkSize)
                         .Centered()
                         .Radius(kRound)
                         .Border(kRaised, kLine / 2)
                         .Ref(_teamColor),
                     Label(_highlightText, kStrong.Lines(2)).Grow())
                    .Padding({kCardPadding, kSmallGap})
                    .Radius(kCorner)
                    .Ref(_card));
}

void HighlightObject::SetHighlight(const std::string& text, Color teamColor, const std::string& icon, int minute) {
    // White is swapped for black, on an exact match only. The icon's tint is taken from the
    // swapped colour, so that it suits the mark as drawn.
    const Color mark = teamColor == Color::White() ? Color::Black() : teamColor;
    _highlightText->SetPlainText(text);
    _highlightIcon->picture = icon;
    _highlightIcon->tint = TextOn(mark);
    _teamColor->background = mark;
    _highlightTimeText->SetText(fmt::format("{}'", minute));
}

void HighlightObject::SetEmphasised(bool emphasised) {
    _card->background = emphasised ? kHighlight : kCard;
}

MatchFeed::MatchFeed(Node& node) : Component(node) {
    Mount(node, Scroll(_entries.In(List())).Ref(_scroll));
}

void MatchFeed::Add(const FeedEntry& entry, const MatchScore& score) {
    // The entry's own colour comes first, then the club's primary colour, then black when there is
    // neither.
    const Color color = entry.color.value_or(entry.club ? entry.club->GetPrimaryColor() : Color::Black());
    HighlightObject& line = _entries.Add();
    line.SetHighlight(TextOf(entry, score), color, IconOf(entry.type), entry.minute);
    // His substitutions are not set off, only his goals and assists.
    line.SetEmphasised(entry.type == PlayerGoal || entry.type == PlayerAssist);
    // Comes last, once the new line is there to scroll to.
    _scroll->ScrollToEnd();
}

}  // namespace pitchmoor
