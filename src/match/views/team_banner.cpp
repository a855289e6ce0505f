/*
 * Draws the sides of a fixture as kits over names and arranges two of them around a middle
 * element. `Versus` embeds the banners and returns them through its reference parameters, and the
 * caller then fills each with `Show`. `ScoreLine` is the same arrangement with a score in the
 * middle.
 */
#include "match/views/team_banner.h"

#include "match/match_presenter.h"
#include "world/club_widgets.h"
#include "world/local_names.h"

namespace pitchmoor {

using namespace Theme;

TeamBanner::TeamBanner(Node& node, float kitSize) : Component(node) {
    Mount(node, Lines(Kit(_kit, kitSize).SelfX(Align::Center), Label(_name, kStrong.Centered().Lines(2))));
}

void TeamBanner::Show(const ClubDefinitionSO* club) {
    ShowKit(*_kit, club);
    _name->SetPlainText(club ? LocalName(*club) : "-");
}

Element Versus(TeamBanner*& home, Element middle, TeamBanner*& away, float kitSize) {
    // The names may reach under the middle, which only has to fit between the kits.
    return Row(Embed<TeamBanner>(kitSize).Grow().Ref(home), Embed<TeamBanner>(kitSize).Grow().Ref(away),
               Stack(std::move(middle)).Height(kitSize).Centered().Overlay(Align::Stretch, Align::Start))
        .AlignY(Align::Start)
        .Gap(kTouchSize);
}

Element ScoreLine(TeamBanner*& home, Text*& score, TeamBanner*& away) {
    constexpr float kKitSize = 170;
    constexpr float kScoreWidth = 320;
    return Versus(home, Label(score, kScore.Centered().OneLine()).Named("score").Width(kScoreWidth), away, kKitSize);
}

void ShowAwayKit(KitView& kit, const ClubDefinitionSO& home, const ClubDefinitionSO& away) {
    const Color shirt = GetAwayColor(home, away);
    // The trim is whichever club colour the shirt did not take: a club of red and white in a white
    // shirt gets red trim, and in a red shirt white.
    const Color trim = shirt == away.GetPrimaryColor() ? away.GetSecondaryColor() : away.GetPrimaryColor();
    kit.SetKit(shirt, trim, away.GetFullKitStyleImage());
}

}  // namespace pitchmoor
