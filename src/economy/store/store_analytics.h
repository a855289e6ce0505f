/*
 * Separates the store's reporting from the service that receives it. The store can call the
 * interface without asking whether reports are sent or dropped, since the silent implementation
 * takes the place of a null check. No method returns a result, so a caller learns nothing of a
 * failed report.
 */
#pragma once

#include <string>

namespace pitchmoor {

/// Hears what happens in the store.
class IStoreAnalytics {
public:
    // Lets an owner delete an implementation through a pointer to the interface.
    virtual ~IStoreAnalytics() = default;

    virtual void OfferShown(const std::string& itemId, const std::string& placement) = 0;
    // Nothing here pairs a start with its outcome, so the caller must give both the same item id
    // and placement for them to match.
    virtual void PurchaseStarted(const std::string& itemId, const std::string& placement) = 0;
    virtual void PurchaseSucceeded(const std::string& itemId, const std::string& transactionId,
                                   const std::string& placement) = 0;
    virtual void PurchaseFailed(const std::string& itemId, const std::string& reason, const std::string& placement) = 0;
};

/// Reports nothing.
class NullStoreAnalytics : public IStoreAnalytics {
public:
    void OfferShown(const std::string&, const std::string&) override {}
    void PurchaseStarted(const std::string&, const std::string&) override {}
    void PurchaseSucceeded(const std::string&, const std::string&, const std::string&) override {}
    void PurchaseFailed(const std::string&, const std::string&, const std::string&) override {}
};

/// Reports to the analytics service, without waiting for the remote configuration.
class StoreAnalytics : public IStoreAnalytics {
public:
    void OfferShown(const std::string& itemId, const std::string& placement) override;
    void PurchaseStarted(const std::string& itemId, const std::string& placement) override;
    void PurchaseSucceeded(const std::string& itemId, const std::string& transactionId,
                           const std::string& placement) override;
    void PurchaseFailed(const std::string& itemId, const std::string& reason, const std::string& placement) override;
};

}  // namespace pitchmoor
