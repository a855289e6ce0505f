#pragma once

#include <string>
#include <vector>

#include "shell/kit/buttons.h"
#include "shell/kit/kit_view.h"

namespace pitchmoor {

class Club;
class Manager;
class Person;
class Player;

/// How one person or group stands with the user, and the button `improve_<name>` that raises it for gems.
class RelationshipObject : public Component {
public:
    static constexpr int kImproveRelationshipCost = 5;

    RelationshipObject(Node& node, const std::string& name);

    // Without anybody to show, these hide the row.
    void SetRelationship(Person* person);
    /// He reads 0 while he leaves the user out of his squad.
    void SetNationalTeamManager(Manager* manager, const std::string& nationFlag, const Club* nationalTeam);
    void SetTeammatesRelationship(const std::vector<Player*>& teammates);
    void SetFanRelationship(int fanApproval, const Club* club);

private:
    void SetGroupRelationship(const std::string& name, int level, const Club* club, Button::Action improve);
    void SetParty(const std::string& name, const std::string& flag, const Club* club);
    void SetRelationshipBar(int level);
    void SetRole(bool isManager, int level);
    /// Shown for somebody at his club, when there is a chat service.
    void SetTalkButton(const Person* person);
    void SetImproveButton(int storedLevel, Button::Action improve);

    Text* _name = nullptr;
    Text* _relationshipLevel = nullptr;
    Text* _relationshipRole = nullptr;
    Image* _flagImage = nullptr;
    Image* _fillAmount = nullptr;
    KitView* _kit = nullptr;
    Button* _talkButton = nullptr;
    CaptionButton* _improveRelationsButton = nullptr;
};

}  // namespace pitchmoor
