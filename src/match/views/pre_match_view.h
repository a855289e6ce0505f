#pragma once

#include "engine/core/component.h"
#include "shell/settable.h"

namespace pitchmoor {

class ClosestObjectives;

class Button;
class Element;
class PlayableFixtureContext;
class TeamBanner;
class Text;
class Toggle;

/// Where each of the user's fixtures begins: the two teams, his role, and the ways to get through the match.
class PreMatchView : public Component, public ISettable {
public:
    explicit PreMatchView(Node& root);

    /// Takes a `PlayableFixtureContext`. Without data it shows his fixture of this time point, if he has one.
    void SetData(const ScreenData& data) override;

private:
    Element BuildFixturePanel();
    void OnEnable() override;
    void ShowFixture(const PlayableFixtureContext& context);
    void ShowNoFixture();
    void OfferChoices(bool takesPart);
    void SetManagerComment(const PlayableFixtureContext& context);

    Node* _fixturePanel = nullptr;
    ClosestObjectives* _objectives = nullptr;
    Node* _noFixturePanel = nullptr;
    Node* _injuryNote = nullptr;
    TeamBanner* _hometeam = nullptr;
    TeamBanner* _awayteam = nullptr;
    Text* _compAndDateText = nullptr;
    Text* _managerComment = nullptr;
    Toggle* _advancedDribblingToggle = nullptr;
    Button* _playMatchButton = nullptr;
    Button* _simMatchButton = nullptr;
    Button* _skipMatchButton = nullptr;
};

}  // namespace pitchmoor
