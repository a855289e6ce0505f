/*
 * Turns objectives and live challenges into translated titles and progress counts.
 * GetChallengeTitle borrows the wording of the matching objective kind where it has one, and the
 * titles all end in FillTitle, which picks the term and supplies its amount, trophy word and
 * national team. Amount formats both the titles and the counts, so a sum of money looks the same
 * in each. FillTitle asks the game manager for the national team, so titles can be made only while
 * that manager exists.
 */
#include "progression/objectives/objective_texts.h"

#include <fmt/core.h>

#include "career/game_manager.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "world/club.h"

namespace pitchmoor {
namespace {

/// In the order of `ObjectiveType`. The two kinds that nobody can complete have no term.
constexpr const char* kObjectiveTerms[] = {"objective_games_label",
                                           "objective_goals_label",
                                           "objective_assists_label",
                                           "objective_transfervalue_label",
                                           "objective_seasonscompleted_label",
                                           "objective_salaryearned_label",
                                           "objective_reachrating_label",
                                           "objective_wintrophies_label",
                                           "objective_winleague_label",
                                           "objective_wincuptitles_label",
                                           "objective_wininternationaltrophies_label",
                                           nullptr,
                                           nullptr,
                                           "objective_trainskillsamount_label",
                                           "objective_claimobjectives_label",
                                           "objective_managerrelation_label",
                                           "objective_teammaterelation_label",
                                           "objective_fanrelation_label",
                                           "objective_seasongames_label",
                                           "objective_seasongoals_label",
                                           "objective_seasonassists_label",
                                           "objective_seasontrophies_label",
                                           "objective_nt_games_label",
                                           "objective_nt_goals_label",
                                           "objective_nt_assists_label",
                                           "objective_loyalty_label",
                                           "objective_captain_label",
                                           "objective_traveller_label"};

// The one place that chooses between money and a plain count, for targets and progress alike.
std::string Amount(int amount, bool isMoney) {
    return isMoney ? FormatMoney(amount) : FormatCount(amount);
}

/// For a target of one, a language may have a wording of its own under the same term with "_one" added.
std::string FillTitle(std::string term, int target, bool isMoney, bool countsTitles = false) {
    // Only a target of exactly one looks for the special wording, and without such a term the
    // general one stays. One goal tries "objective_goals_label_one" before
    // "objective_goals_label".
    if (target == 1 && Localization::HasTerm(term + "_one")) term += "_one";
    // There may be no national team, in which case a dash stands in for its name. The value is
    // supplied for each title, whether or not its term mentions a team.
    const auto nationalTeam = GameManager::Instance->GetPlayingTeam(/*international=*/true);
    // Builds the term of a word to insert: two league titles give "title_plural", one trophy gives
    // "trophy_singular". A target of 0 takes the singular as well.
    const std::string plurality =
        std::string(countsTitles ? "title" : "trophy") + (target > 1 ? "_plural" : "_singular");
    return Localization::Translate(term, {{"OBJECTIVE_AMOUNT", Amount(target, isMoney), target},
                                          {"TROPHY_PLURALITY", Localization::Translate(plurality)},
                                          {"NATIONALTEAM", nationalTeam ? nationalTeam->GetClubName() : "-"}});
}

}  // namespace

std::string GetObjectiveTitle(ObjectiveType type, int target) {
    using enum ObjectiveType;
    // The table holds null for these two kinds, and a std::string must not be made from a null
    // pointer, so they have to return before the lookup.
    if (type == Topscorer) return FillTitle("objective_topscorer_label", target, /*isMoney=*/false);
    if (type == Topassister) return FillTitle("objective_topassister_label", target, /*isMoney=*/false);
    // The enum value is the index, so a kind added to ObjectiveType needs an entry at the same
    // position in the table. The range from LeagueTitle to InternationalTrophies also relies on
    // the enum's order: those kinds speak of titles, while Trophies, just before them, speaks of
    // trophies.
    return FillTitle(kObjectiveTerms[static_cast<int>(type)], target, IsMoney(type),
                     type >= LeagueTitle && type <= InternationalTrophies);
}

// Kinds with the same meaning as an objective share its title, so a change to that wording shows
// in both places. RatingIncreased and GoldenBall have terms of their own and always show their
// target as a plain count.
std::string GetChallengeTitle(const LiveChallenge& challenge) {
    const int target = challenge.GetAmount();
    switch (challenge.GetChallengeType()) {
        using enum ChallengeType;
        case Goals: return GetObjectiveTitle(ObjectiveType::Goals, target);
        case Assists: return GetObjectiveTitle(ObjectiveType::Assists, target);
        case Games: return GetObjectiveTitle(ObjectiveType::Games, target);
        case RatingIncreased: return FillTitle("objective_ratingincrease_label", target, /*isMoney=*/false);
        case Trophies: return GetObjectiveTitle(ObjectiveType::Trophies, target);
        case GoldenBall: return FillTitle("objective_goldenbalwins_label", target, /*isMoney=*/false);
        case SeasonsPlayed: return GetObjectiveTitle(ObjectiveType::Seasons, target);
        case Training: return GetObjectiveTitle(ObjectiveType::Training, target);
        case MoneyEarned: return GetObjectiveTitle(ObjectiveType::MoneyEarned, target);
    }
    // Reached only by a value outside the listed kinds, which gets an empty title.
    return {};
}

// Both sides use the same format, so the caller has to pass the flag that fits the kind, from
// IsMoney or an equal test.
std::string GetProgressText(int progress, int target, bool isMoney) {
    return Amount(progress, isMoney) + " / " + Amount(target, isMoney);
}

// Decides the format for an objective's title and, through its row, for the count beside the bar.
// A new kind measured in money has to be added here, or both would show it as a plain number.
bool IsMoney(ObjectiveType type) {
    return type == ObjectiveType::TransferValue || type == ObjectiveType::MoneyEarned;
}

}  // namespace pitchmoor
