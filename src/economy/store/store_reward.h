/*
 * Models one reward as a variant of three content types that share `TotalAmount` and `Fields`, so
 * the outer type can visit whichever is held. The kind is not stored as a member but follows from
 * the variant's index, and it is written as a field of its own so that reading can pick the right
 * type first.
 */
#pragma once

#include <string>
#include <variant>

#include "engine/core/enum_names.h"
#include "engine/math/scalar.h"

namespace pitchmoor {

struct GemReward {
    int BaseAmount = 0;
    int BonusAmount = 0;

    // A plain sum of two large ints could overflow, which is undefined. 100 and 20 give 120.
    int TotalAmount() const { return SaturatingAdd(BaseAmount, BonusAmount); }

    template <class Archive>
    void Fields(Archive& field) {
        field("baseAmount", BaseAmount);
        field("bonusAmount", BonusAmount);
    }
};

struct CurrencyReward {
    std::string CurrencyId;
    int Amount = 1;

    int TotalAmount() const { return Amount; }

    template <class Archive>
    void Fields(Archive& field) {
        field("currencyId", CurrencyId);
        field("amount", Amount);
    }
};

struct ItemReward {
    std::string ItemId;
    int Amount = 1;

    int TotalAmount() const { return Amount; }

    template <class Archive>
    void Fields(Archive& field) {
        field("itemId", ItemId);
        field("amount", Amount);
    }
};

// The values double as variant indices, with `Gem` as 0, so a new kind must take the same position
// in both lists.
enum class StoreRewardKind { Gem, Currency, Item };

constexpr auto EnumNames(StoreRewardKind) {
    using enum StoreRewardKind;
    return std::to_array<EnumName<StoreRewardKind>>({{Gem, "Gem"}, {Currency, "Currency"}, {Item, "Item"}});
}

/// One thing that a store item gives.
struct StoreReward {
    /// In the order of `StoreRewardKind`.
    std::variant<GemReward, CurrencyReward, ItemReward> Content;
    /// Sorts the reward rows of the offer widgets.
    int DisplayOrder = 0;
    /// The key of the handler that grants a reward other than gems.
    std::string RewardId;
    std::string SummaryTerm;
    std::string SummaryText;
    std::string Sprite;

    // Null for every other kind, so callers must test the result.
    const GemReward* AsGems() const { return std::get_if<GemReward>(&Content); }
    int TotalAmount() const {
        return std::visit([](const auto& content) { return content.TotalAmount(); }, Content);
    }
    bool HasSummaryTerm() const;

    template <class Archive>
    void Fields(Archive& field) {
        const auto held = static_cast<StoreRewardKind>(Content.index());
        StoreRewardKind kind = held;
        // Must come before the content's fields. A default reward holds gems; reading `Item` turns
        // it into an `ItemReward`, and only then is there an `itemId` to fill.
        field("kind", kind);
        // An unchanged kind, as when writing, must not reach `Become`, which would reset the
        // amounts.
        if (kind != held) Become(kind);
        std::visit([&field](auto& content) { content.Fields(field); }, Content);
        field("displayOrder", DisplayOrder);
        field("rewardId", RewardId);
        field("summaryTerm", SummaryTerm);
        field("summaryText", SummaryText);
        field("sprite", Sprite);
    }

private:
    void Become(StoreRewardKind kind);
};

}  // namespace pitchmoor
