/*
 * Lays out a contract as a sheet with bands in the club's colour, a line for each clause and two
 * signature blocks. The constructor builds the layout and collects the pointers; Show fills them
 * from a club and a contract. The user's signature is painted by a callback that reads _signature
 * and _signatureFill, so a caller animates it by raising the fill.
 */
#include "ui/player/contract_paper.h"

#include <fmt/core.h>

#include "career/game_manager.h"
#include "engine/text/formats.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "world/club.h"
#include "world/club_widgets.h"

namespace pitchmoor {

using namespace Theme;

namespace {

constexpr float kBandHeight = 14;
constexpr float kSignatureWidth = 420;
constexpr float kSignatureHeight = 100;
constexpr float kSignatureSlant = 4;
constexpr Color kPenInk = Color::Rgb(0x2f4fc4);
constexpr TextStyle kPrint = kSmall.In(kSoftInk);

// The pointer is passed by reference so that the new label can be stored in the caller's field,
// through which Show later sets the value.
Element Clause(const char* term, Text*& value) {
    return Line(Label(Term(term), kBody.In(kSoftInk).OneLine()), Spacer(), Label(value, kStrong.In(kInk).OneLine()));
}

// The part above the divider has a fixed height, so the lines of both blocks stand level whatever
// is placed on them.
Element SignatureLine(Element above, Text*& name) {
    return Lines(std::move(above).Height(kSignatureHeight), Divider().Fill(kMuted),
                 Label(name, kPrint.Sized(kLabel.format.size).Lines(3)))
        .Grow();
}

}  // namespace

// The drawing callback captures this, so the component must live at the same address for as long
// as the layout can paint.
ContractPaper::ContractPaper(Node& node) : Component(node) {
    Mount(
        node,
        Card(Stack().Height(kBandHeight).Radius(kRound).Ref(_topLine),
             Line(Kit(_kit), Label(_clubName, kHeading.In(kInk).Lines(2)).Grow()), Label(_introduction, kPrint),
             Clause("contract_length", _contractYears), Clause("contract_salary", _salaryText),
             Clause("contract_goal_bonus", _goalBonusText), Clause("contract_assist_bonus", _assistBonusText),
             Clause("contract_signing_bonus", _signingBonusText), Clause("contract_captaincy", _captaincyBonusText),
             Clause("contract_start", _startText),
             Row(SignatureLine(
                     Element::Of<Drawing>([this](Painter& painter, Vec2 size) { DrawSignature(painter, size); }),
                     _playerNameText),
                 SignatureLine(Stack(Icon("verified", kSoftInk, kLargeIcon)).AlignY(Align::End), _clubDirectorClubText))
                 .AlignY(Align::Start)
                 .Gap(kCardPadding),
             Stack().Height(kBandHeight).Radius(kRound).Ref(_bottomLine))
            .Fill(kPaper));
}

void ContractPaper::Show(const Club& club, const Contract& contract, const std::string& introduction,
                         const std::string& start) {
    using L = Localization;
    const Player& player = *GameManager::Instance->GetMyPlayer();
    _topLine->background = _bottomLine->background = club.GetPrimaryColor();
    ShowKit(*_kit, RuntimeClubs::GetClubDefinitionById(club.GetClubID()));
    _clubName->SetPlainText(club.GetClubName());
    _introduction->SetText(introduction);
    _introduction->SetShown(!introduction.empty());
    _startText->SetText(start);
    // Hides the whole clause through its parent; hiding only the value would leave the term
    // standing alone.
    _startText->GetNode().GetParent()->SetActive(!start.empty());

    const int years = contract.GetYearsOnContract();
    _contractYears->SetText(contract.IsMonthToMonthContract()
                                ? L::Translate("month_to_month_contract")
                                : L::Translate("contract_years", {Counted("YEARS", years)}));
    // Salary and bonuses are the amounts without the captaincy, which has a clause of its own
    // below.
    _salaryText->SetText(FormatMoney(contract.GetSalary(/*captain=*/false)));
    _goalBonusText->SetText(FormatMoney(contract.GetGoalBonus(/*captain=*/false)));
    _assistBonusText->SetText(FormatMoney(contract.GetAssistBonus(/*captain=*/false)));
    _signingBonusText->SetText(FormatMoney(contract.GetSigningBonus()));
    // The bonus is a fraction, so 0.1 is passed on as 10, with no decimals.
    _captaincyBonusText->SetText(FormatPercent(contract.GetCaptaincyBonus() * 100.0, 0));

    _playerNameText->SetPlainText(L::Translate("player") + "\n" + player.GetFullName());
    _clubDirectorClubText->SetPlainText(L::Translate("directoroffootball") + ",\n" + club.GetClubName());
    // The initial and the last name are joined without a space: Ida and Holm give IHolm. Taking a
    // code point and not a byte keeps an initial such as É whole.
    _signature = TextLayout(std::string(FirstCodePoints(player.GetFirstName(), 1)) + player.GetLastName(),
                            {.font = Font::Medium, .size = 64, .maxLines = 1, .minScale = 0.5f, .markup = false},
                            kSignatureWidth);
    // A caller that wants a signed paper has to set the fill after Show, as ContractView does.
    _signatureFill = 0;
}

void ContractPaper::DrawSignature(Painter& painter, Vec2 size) const {
    painter.Save();
    // Set before the translation and rotation, so the edge of the clip stays upright while the
    // text slants. A signature 300 wide at a fill of 0.5 shows its left 150 and half of kTinyGap.
    // The clip reaches beyond the widget above and below, so that slanted strokes are not cut.
    painter.Clip({0, -size.y, (_signature.GetSize().x + kTinyGap) * Clamp01(_signatureFill), 3 * size.y});
    // Moves the origin to the lower left corner, so the text turns around its start and is drawn
    // upwards from there.
    painter.Translate({0, size.y});
    painter.Rotate(kSignatureSlant);
    painter.DrawText(_signature, {0, -_signature.GetSize().y}, kPenInk);
    painter.Restore();
}

}  // namespace pitchmoor
