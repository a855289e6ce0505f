#pragma once

#include <vector>

#include "engine/core/component.h"

namespace pitchmoor {

/// The weekly chance that a club of fitting strength becomes interested in the user.
class TransferSystem : public Component {
public:
    struct Settings {
        /// How far below and above the user's interest rating a club's rating may lie.
        int _ratingSwayDown = 0;
        int _ratingSwayUp = 0;
        /// The score of a club from the user's nation or his club's, for a top-rated and for a weak user.
        float _minNationBias = 1;
        float _maxNationBias = 1;

        template <class Archive>
        void Fields(Archive& field) {
            field("_ratingSwayDown", _ratingSwayDown);
            field("_ratingSwayUp", _ratingSwayUp);
            field("_minNationBias", _minNationBias);
            field("_maxNationBias", _maxNationBias);
        }
    };

    static inline Signal<int /*clubID*/> OnNewClubInterested;

    TransferSystem(Node& node, const Settings& settings) : Component(node), _settings(settings) {}

    void GenerateInterest();
    void GenerateInterestedClub(int amount);
    /// The ids of the best-scoring league clubs within the ratings.
    std::vector<int> GetInterestedClubs(int minRating, int maxRating, int amount) const;

private:
    void OnCreate() override;

    Settings _settings;
};

}  // namespace pitchmoor
