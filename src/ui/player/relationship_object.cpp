/*
 * Fills one row that shows a relationship level as a percentage and a coloured bar, beside buttons
 * that open a chat and raise the level for gems. The constructor binds the widgets, and the public
 * setters then pass name, level and actions down to small helpers. Team-mates and fans share a
 * group path, while single persons and the national manager are handled on their own. A row can be
 * filled again and again, so the helpers reset visibility and listeners as they go.
 */
#include "ui/player/relationship_object.h"

#include <algorithm>

#include "career/game_manager.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "progression/chat/ai_conversation.h"
#include "shell/colors.h"
#include "shell/kit/gauges.h"
#include "shell/navigation.h"
#include "world/club.h"
#include "world/people/manager.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr int kImprovement = 5;
constexpr int kStarterLevel = 80;
constexpr int kSubstituteLevel = 30;

// Two linear blends that meet at kGold. A share of 0.25 lies halfway from kBad to kGold, 0.5 is
// kGold itself, and 0.75 lies halfway from kGold to kGood.
Color BarColor(float share) {
    return share < 0.5f ? Lerp(kBad, kGold, 2 * share) : Lerp(kGold, kGood, 2 * share - 1);
}

// A player brings his own club, while a manager holds just an id that is looked up through the
// GameManager. The result is null for a person who is neither, and SetParty then hides the kit.
std::shared_ptr<Club> GetClubForRelation(const Person& person) {
    if (const auto* player = dynamic_cast<const Player*>(&person)) return player->GetCurrentClub();
    const auto* manager = dynamic_cast<const Manager*>(&person);
    return manager ? GameManager::Instance->GetCompatibilityClub(manager->GetClubID()) : nullptr;
}

/// Those who have retired by the time of the tap are passed over.
Button::Action Improves(const std::vector<Person*>& people) {
    // The action outlives the caller's vector, so it takes its own list, and it holds weak handles
    // that are tested at the tap instead of raw pointers.
    return [people = std::vector<Weak<Person>>(people.begin(), people.end())] {
        for (const Weak<Person>& person : people) {
            if (person) person->ImproveRelationship(kImprovement);
        }
    };
}

}  // namespace

RelationshipObject::RelationshipObject(Node& node, const std::string& name) : Component(node) {
    Mount(node, Card(Row(Kit(_kit),
                         Lines(Line(Flag(_flagImage), Label(_name, kStrong.OneLine())),
                               Label(_relationshipRole, kSmall.OneLine()))
                             .Grow(),
                         Label(_relationshipLevel, kHeading).Named("level_" + name))
                         .Gap(kGap),
                     Row(Bar(_fillAmount).Grow(), IconButton("talk_" + name, "chat").Ref(_talkButton),
                         SmallButton("improve_" + name, {}).Ref(_improveRelationsButton))
                         .Gap(kGap))
                    .Gap(kTinyGap)
                    .Padding({kCardPadding, kGap}));
}

void RelationshipObject::SetRelationship(Person* person) {
    GetNode().SetActive(person != nullptr);
    if (!person) return;

    const int level = person->GetRelationshipLevel();
    SetParty(person->GetFullName(), person->GetFlag(), GetClubForRelation(*person).get());
    SetRelationshipBar(level);
    SetRole(dynamic_cast<Manager*>(person) != nullptr, level);
    SetImproveButton(level, Improves({person}));
    SetTalkButton(person);
}

void RelationshipObject::SetNationalTeamManager(Manager* manager, const std::string& nationFlag,
                                                const Club* nationalTeam) {
    GetNode().SetActive(manager != nullptr);
    if (!manager) return;

    // This level is just for display. The improve button below gets the stored level, so a user
    // who is not selected sees 0 but can still raise what lies beneath it, until that reaches the
    // maximum.
    const int level = GameManager::Instance->IsSelectedForNationalTeam() ? manager->GetRelationshipLevel() : 0;
    SetParty(manager->GetFullName(), nationFlag, nationalTeam);
    SetRelationshipBar(level);
    SetRole(/*isManager=*/true, level);
    SetImproveButton(manager->GetRelationshipLevel(), Improves({manager}));
    SetTalkButton(nullptr);
}

void RelationshipObject::SetTeammatesRelationship(const std::vector<Player*>& teammates) {
    if (teammates.empty()) return GetNode().SetActive(false);

    double sum = 0;
    for (const Player* teammate : teammates) sum += teammate->GetRelationshipLevel();
    // The mean is rounded to a whole level, with halves going to the even neighbour: levels 40 and
    // 45 average 42.5 and show as 42.
    const int level = RoundHalfEven(static_cast<float>(sum / static_cast<double>(teammates.size())));
    SetGroupRelationship(Localization::TranslateOr("teammates", "Teammates"), level,
                         GetClubForRelation(*teammates.front()).get(),
                         Improves(std::vector<Person*>(teammates.begin(), teammates.end())));
    // This must follow SetGroupRelationship, which hides the talk button. The chat goes to the
    // team-mate with the highest level, the first of them on a tie. Dereferencing the result
    // relies on the check for an empty list above.
    SetTalkButton(*std::ranges::max_element(teammates, {}, &Person::GetRelationshipLevel));
}

void RelationshipObject::SetFanRelationship(int fanApproval, const Club* club) {
    SetGroupRelationship(Localization::TranslateOr("fans", "Fans"), fanApproval, club,
                         [] { GameManager::Instance->GetStanding().ChangeFanApproval(kImprovement); });
}

void RelationshipObject::SetGroupRelationship(const std::string& name, int level, const Club* club,
                                              Button::Action improve) {
    GetNode().SetActive(true);
    SetParty(name, /*flag=*/{}, club);
    // The bar gets a clamped value because its share has to stay within 0 to 1 for the colour
    // blend. The improve button gets the raw level, so a value at or above the maximum disables
    // it.
    SetRelationshipBar(std::clamp(level, 0, Person::kMaxRelationship));
    SetRole(/*isManager=*/false, level);
    SetImproveButton(level, std::move(improve));
    SetTalkButton(nullptr);
}

void RelationshipObject::SetParty(const std::string& name, const std::string& flag, const Club* club) {
    _name->SetPlainText(name);
    _flagImage->picture = flag;
    _flagImage->SetShown(!flag.empty());
    _kit->SetShown(club != nullptr);
    if (club) _kit->SetKit(club->GetPrimaryColor(), club->GetSecondaryColor(), club->GetFullKitStyleImage());
}

void RelationshipObject::SetRelationshipBar(int level) {
    // The cast comes before the division, since dividing two integers would give 0 for each level
    // below the maximum.
    const float share = static_cast<float>(level) / Person::kMaxRelationship;
    _relationshipLevel->SetText(FormatPercent(level, 0));
    _fillAmount->fillAmount = share;
    _fillAmount->tint = BarColor(share);
}

void RelationshipObject::SetRole(bool isManager, int level) {
    _relationshipRole->SetShown(isManager);
    if (!isManager) return;
    // The thresholds are inclusive and tested from the top: 80 gives the starting eleven, 79 and
    // 30 the substitute, 29 the reserve.
    _relationshipRole->SetText(Term(level >= kStarterLevel      ? "manager_startingxi"
                                    : level >= kSubstituteLevel ? "manager_substitute"
                                                                : "manager_reserve"));
}

void RelationshipObject::SetTalkButton(const Person* person) {
    _talkButton->SetShown(person && ChatManager::FindAvailable());
    if (!person) return;
    const ChatPartner role = dynamic_cast<const Manager*>(person) ? ChatPartner::Manager : ChatPartner::Teammate;
    // The partner is worked out now and captured by value, so the tap does not go back to the
    // person pointer passed in here.
    _talkButton->SetListener([partner = ConversationPartner::Of(*person, role)] {
        Navigation::Instance->OpenMenu(CanvasKey::Conversation, partner);
    });
}

void RelationshipObject::SetImproveButton(int storedLevel, Button::Action improve) {
    Balance& balance = GameManager::Instance->GetBalance();
    const bool enabled = storedLevel < Person::kMaxRelationship && balance.CheckGemBalance(kImproveRelationshipCost);

    CaptionButton& button = *_improveRelationsButton;
    button.SetCaption(FormatCount(kImproveRelationshipCost) + "   <sprite name=\"gem\">");
    button.SetInteractable(enabled);
    button.SetLook(enabled ? ButtonLook::Primary : ButtonLook::Secondary);
    button.background = enabled ? Colors::PositiveEffectColor : Colors::NeutralEffectColor;
    // Listeners go before the early return, so that a disabled button keeps no action from an
    // earlier fill and an enabled one does not pay twice for one tap.
    button.RemoveAllListeners();
    if (!enabled) return;

    // The balance is captured by reference and has to outlive the listener. The purchase is tried
    // again at the tap, because the gems seen while drawing may be spent by then, and the level
    // rises only after the payment succeeds. Opening the menu comes last, once the new level is
    // stored.
    button.AddListener([&balance, improve = std::move(improve)] {
        if (!balance.MakeGemPurchase(kImproveRelationshipCost)) return;
        improve();
        Navigation::Instance->OpenMenu(CanvasKey::Relationships);
    });
}

}  // namespace pitchmoor
