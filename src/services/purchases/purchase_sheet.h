#pragma once

#include <functional>
#include <string>

namespace pitchmoor {

/// The sheet on which the player buys or cancels a test purchase. `PurchaseSandbox` finds it in the scene.
class IPurchaseSheet {
public:
    using Answer = std::function<void(bool bought)>;

    virtual ~IPurchaseSheet() = default;

    /// Opens the sheet, which closes itself when it answers. Only the first answer counts.
    virtual void ShowPurchase(const std::string& title, const std::string& price, Answer answer) = 0;
};

}  // namespace pitchmoor
