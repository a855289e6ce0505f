#pragma once

#include <array>
#include <string>

#include "competitions/playable_fixture_context.h"
#include "shell/kit/gauges.h"

namespace pitchmoor {

/// One dot of the last results.
class ResultCircle : public Component {
public:
    explicit ResultCircle(Node& node);

    /// Anything but the translated "W", "D" or "L" leaves it empty.
    void SetResult(const std::string& letter);

private:
    BadgeView* _dot = nullptr;
};

/// How the user's club fared in its last ten matches, oldest first, or why there is nothing to show yet.
class LastTenResultsView : public Component {
public:
    explicit LastTenResultsView(Node& node);

    void Refresh();
    static std::string GetLetter(int clubId, const PlayableFixtureContext& context);

private:
    void OnEnable() override;
    void OnFixtureResultRegistered(const PlayableFixtureContext& context);

    std::array<ResultCircle*, 10> _results{};
    Text* _noResultsNote = nullptr;
};

}  // namespace pitchmoor
