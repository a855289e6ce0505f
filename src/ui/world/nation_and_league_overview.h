#pragma once

#include <string>

#include "shell/kit.h"
#include "shell/settable.h"
#include "world/reference/tournament_database.h"

namespace pitchmoor {

class ClubOverview;

enum class OverviewType { Nations, Leagues, Clubs, Club };

/// One row of the browser: a name behind an icon, a flag or a kit.
class OverviewObject : public Component {
public:
    explicit OverviewObject(Node& node);

    /// `id` names the button.
    void SetDetails(std::string id, const std::string& name, const std::string& icon, Button::Action action);
    void SetDetails(const NationDefinitionSO& nation, Button::Action action);
    void SetDetails(const ClubDefinitionSO& club, Button::Action action);

private:
    void Fill(std::string id, const std::string& name, const Widget& picture, Button::Action action);

    Button* _button = nullptr;
    Text* _icon = nullptr;
    Image* _flag = nullptr;
    KitView* _kit = nullptr;
    Text* _name = nullptr;
};

/// Browses the world from nations through their competitions and clubs down to one club.
class NationAndLeagueOverview : public Component, public ISettable {
public:
    explicit NationAndLeagueOverview(Node& root);

    void SetData(const ScreenData&) override { ShowItems(OverviewType::Nations); }
    void ShowItems(OverviewType level);

private:
    void GoUp();
    void ListNations(const TournamentDatabaseSO& database);
    void ListTournaments(const TournamentDatabaseSO& database);
    void ListClubs(const TournamentDatabaseSO& database);
    void SelectNation(int nationId);
    void SelectTournament(const TournamentDefinitionSO& tournament);

    PageView* _page = nullptr;
    Text* _heading = nullptr;
    RowList<OverviewObject> _items;
    ClubOverview* _clubOverview = nullptr;
    OverviewType _level = OverviewType::Nations;
    /// -1 for the international competitions.
    int _selectedNation = -1;
    const TournamentDefinitionSO* _selectedTournament = nullptr;
    int _selectedClub = -1;
};

}  // namespace pitchmoor
