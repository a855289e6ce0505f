#pragma once

#include "engine/core/component.h"
#include "shell/settable.h"

namespace pitchmoor {

class RelationshipObject;

/// How the user stands with his two managers, his team-mates and the fans.
class RelationshipsView : public Component, public ISettable {
public:
    explicit RelationshipsView(Node& root);

    void SetData(const ScreenData& data) override;

private:
    RelationshipObject* _clubManager = nullptr;
    RelationshipObject* _nationalTeamManager = nullptr;
    RelationshipObject* _teammates = nullptr;
    RelationshipObject* _fans = nullptr;
};

}  // namespace pitchmoor
