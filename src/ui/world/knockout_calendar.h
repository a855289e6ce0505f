#pragma once

#include "shell/settable.h"
#include "ui/club/match_object.h"
#include "ui/world/tournament_sections.h"

namespace pitchmoor {

/// One round with its fixtures.
class TournamentRoundSection : public Component {
public:
    explicit TournamentRoundSection(Node& node);

    void SetSection(const TournamentRoundSectionData& section);
    void Clear() { SetSection({}); }

private:
    Text* _titleText = nullptr;
    RowList<MatchObject> _spawnedMatches;
};

/// One competition of the running season as a whole: its tables, then its rounds. Without data it shows what it last
/// showed.
class KnockoutCalendar : public Component, public ISettable {
public:
    explicit KnockoutCalendar(Node& root);

    void SetData(const ScreenData& data) override;

private:
    void Render(const TournamentScheduleState& tournament);

    TournamentViewRequest _request;
    Text* _name = nullptr;
    RowList<InternationalGroup> _standingSections;
    ZoneLegend* _legend = nullptr;
    RowList<TournamentRoundSection> _roundSections;
    Node* _notThisSeason = nullptr;
};

/// Passes its request on to the tournament view.
class InternationalLeagueTable : public Component, public ISettable {
public:
    using Component::Component;

    void SetData(const ScreenData& data) override;
};

}  // namespace pitchmoor
