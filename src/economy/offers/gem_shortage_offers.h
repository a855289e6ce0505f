#pragma once

namespace pitchmoor {

/// Offers gems to a player who has just tried to spend more than he has.
class IGemShortageOffers {
public:
    /// False when no offer was shown.
    virtual bool TryShowNotEnoughGemsOffer(int cost) = 0;

protected:
    ~IGemShortageOffers() = default;
};

}  // namespace pitchmoor
