#pragma once

#include "shell/kit/kit_view.h"

namespace pitchmoor {

struct ClubDefinitionSO;

/// One side of a fixture: its kit over its name.
class TeamBanner : public Component {
public:
    TeamBanner(Node& node, float kitSize);

    /// A grey kit and a dash for null.
    void Show(const ClubDefinitionSO* club);

    KitView& GetKit() const { return *_kit; }
    Text& GetName() const { return *_name; }

private:
    KitView* _kit = nullptr;
    Text* _name = nullptr;
};

/// The two sides with something between their kits.
Element Versus(TeamBanner*& home, Element middle, TeamBanner*& away, float kitSize);
Element ScoreLine(TeamBanner*& home, Text*& score, TeamBanner*& away);

/// The away side's kit, with its colours exchanged when it would clash with the home side's.
void ShowAwayKit(KitView& kit, const ClubDefinitionSO& home, const ClubDefinitionSO& away);

}  // namespace pitchmoor
