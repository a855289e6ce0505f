#pragma once

#include <string>

#include "engine/math/color.h"
#include "world/reference/kit_style.h"
#include "world/reference/nation_definition.h"

namespace pitchmoor {

constexpr int kMinClubRating = 1;
constexpr int kMaxClubRating = 99;
/// Also stands in for the rating of an unknown club.
constexpr int kDefaultClubRating = 60;

/// A club or national team as authored. What changes during a career is in `Club`.
struct ClubDefinitionSO {
    /// Unique across clubs and national teams.
    int _clubId = 0;
    std::string _clubName{};
    std::string _abbreviation{};
    Color _primaryColor = Color::White();
    Color _secondaryColor = Color::Black();
    KitStyle _kitStyle = KitStyle::plain;
    int _rating = kDefaultClubRating;
    bool _isNationalTeam = false;
    const NationDefinitionSO* _nation = nullptr;

    int GetClubId() const { return _clubId; }
    const std::string& GetClubName() const { return _clubName; }
    const std::string& GetAbbreviation() const { return _abbreviation; }
    Color GetPrimaryColor() const { return _primaryColor; }
    Color GetSecondaryColor() const { return _secondaryColor; }
    KitStyle GetKitStyle() const { return _kitStyle; }
    int GetRating() const { return _rating; }
    bool GetIsNationalTeam() const { return _isNationalTeam; }
    const NationDefinitionSO* GetNation() const { return _nation; }

    std::string GetSquareKitStyleImage() const { return SquareKitStyleImage(_kitStyle); }
    std::string GetFullKitStyleImage() const { return FullKitStyleImage(_kitStyle); }

    /// What validation calls it.
    std::string GetAssetName() const;
    ValidationMessages ValidateDefinition() const;
};

}  // namespace pitchmoor
