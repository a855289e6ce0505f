#pragma once

#include "engine/canvas/row_list.h"
#include "progression/objectives/objective_rows.h"
#include "shell/settable.h"

namespace pitchmoor {

/// The whole catalogue: what can be claimed first, what has been claimed last.
class ObjectivesView : public Component, public ISettable {
public:
    explicit ObjectivesView(Node& root);

    void SetData(const ScreenData& data) override;
    void ClaimAllObjectives();

private:
    void RefreshClaimAllButton();

    RowList<ObjectiveObject> _rows;
    Button* _claimAllButton = nullptr;
};

class SponsorView : public Component, public ISettable {
public:
    explicit SponsorView(Node& root);

    void SetData(const ScreenData& data) override;

private:
    RowList<ObjectiveObject> _sponsors;
};

/// The two objectives nearest to completion that a match can advance.
class ClosestObjectives : public Component {
public:
    explicit ClosestObjectives(Node& node);

    void SetClosestObjectives();
    static bool IsAchievableInMatch(ObjectiveType type);

private:
    RowList<ObjectiveObject> _rows;
};

}  // namespace pitchmoor
