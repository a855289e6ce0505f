/*
 * Builds a selectable card from one style definition, with an icon, a title and a line for each
 * attribute. The constructor makes the attribute lines empty and coloured, and OnEnable writes
 * their words each time the card is enabled.
 */
#include "ui/creation/player_style_choice_view.h"

namespace pitchmoor {

using namespace Theme;

PlayerStyleChoiceView::PlayerStyleChoiceView(Node& node, PlayerStyleDefinitionSO definition)
    : Component(node), _definition(std::move(definition)) {
    const std::string term = _definition.GetTitleTerm();
    const TextStyle markStyle = kSmall.Sized(kLabel.format.size).OneLine();
    Element words = Column(Label(Term(term), kStrong.OneLine()));
    for (const PlayerStyleAttribute& attribute : _definition._attributes) {
        words.Append(Label(_attributes.emplace_back(), markStyle.In(attribute.IsPositive() ? kGood : kBad)));
    }
    // A style without attributes gets a hint in their place, from the title's term plus "_hint".
    if (_attributes.empty()) words.Append(Label(Term(term + "_hint"), markStyle.Lines(2)));

    Mount(node, ListRow(term, Icon(_definition._icon, kAccent, kLargeIcon), std::move(words).Grow())
                    .Padding({kGap, kSmallGap})
                    .Gap(kSmallGap)
                    .Ref(_button));
}

void PlayerStyleChoiceView::OnEnable() {
    // Both lists share one index, since the constructor added one text per attribute.
    for (std::size_t i = 0; i < _attributes.size(); ++i) _attributes[i]->SetText(_definition._attributes[i].GetText());
}

}  // namespace pitchmoor
