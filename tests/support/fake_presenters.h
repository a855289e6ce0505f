/*
 * Stands in for the purchase sheet and the advert: each fake keeps what it was asked to show, and
 * the test answers through it when it chooses.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "services/adverts/advert_placeholder.h"
#include "services/purchases/purchase_sheet.h"

namespace pitchmoor {

/// A purchase sheet without a canvas.
struct FakePurchaseSheet : Component, IPurchaseSheet {
    using Component::Component;

    void ShowPurchase(const std::string& title, const std::string& price, Answer answer) override {
        text = title + ", " + price;
        reply = std::move(answer);
    }
    // The reply is cleared before it is called, so a callback that opens another purchase does not
    // lose the new one. Each purchase can be answered once.
    void Buy() { std::exchange(reply, nullptr)(true); }
    void Cancel() { std::exchange(reply, nullptr)(false); }

    std::string text;
    Answer reply;
};

/// An advert placeholder without a canvas.
struct FakeAdvertPlaceholder : Component, IAdvertPlaceholder {
    using Component::Component;

    void ShowAdvert(int seconds, std::function<void()> closed) override {
        secondsLeft = seconds;
        close = std::move(closed);
    }
    void SetSecondsLeft(int seconds) override { secondsLeft = seconds; }
    void Close() { std::exchange(close, nullptr)(); }

    // Stays at -1 until an advert is shown.
    int secondsLeft = -1;
    std::function<void()> close;
};

}  // namespace pitchmoor
