#pragma once

#include <memory>
#include <optional>
#include <string>

#include "career/contract.h"
#include "engine/core/component.h"
#include "engine/core/singleton.h"
#include "engine/math/curve.h"

namespace pitchmoor {

class Club;

/// Works out what clubs will pay to the user and for him. Both operations need a running career.
class ContractOffers : public Component, public Singleton<ContractOffers> {
public:
    struct Settings {
        /// Both take 0..1.
        Curve _salaryCurve;
        Curve _valueCurve;

        template <class Archive>
        void Fields(Archive& field) {
            field("_salaryCurve", _salaryCurve);
            field("_valueCurve", _valueCurve);
        }
    };

    static inline Signal<const Club&, const Contract&, int /*transferSum*/> OnSignedContract;

    ContractOffers(Node& node, Settings settings) : Component(node), _settings(std::move(settings)) {}

    /// Reseeds the global generator, so that an offer repeats.
    Contract GenerateOffer(const Club& club, int seed, bool extension) const;
    int GenerateTransferValue() const;

private:
    Settings _settings;
};

/// One club's offer as it lies before the user. It is answered once: after the first answer both buttons are dead.
class ContractOffer {
public:
    /// Game seconds from the finished signature to `Sign`.
    static constexpr float kSigningDelay = 1.5f;

    /// The same all season for one club. None without a club or a career.
    static std::optional<ContractOffer> From(std::shared_ptr<Club> club);

    const Club& GetClub() const { return *_club; }
    const Contract& GetContract() const { return _offeredContract; }
    int GetTransferSum() const { return _sum; }
    bool IsExtension() const { return _isExtension; }
    /// Otherwise it starts in the next transfer window.
    bool StartsImmediately() const { return _startsImmediately; }

    bool IsOpen() const { return _stage == Stage::Open; }
    /// Drops the club's interest and returns to the list of interested clubs.
    void Decline();
    /// True for the first answer only; the signature is then drawn, and `Sign` follows.
    bool Accept();
    /// Makes an accepted offer binding and opens the player's menu.
    void Sign();

private:
    enum class Stage { Open, Accepted, Closed };

    explicit ContractOffer(std::shared_ptr<Club> club);

    std::shared_ptr<Club> _club;
    Contract _offeredContract;
    int _sum = 0;
    bool _isExtension = false;
    bool _startsImmediately = false;
    Stage _stage = Stage::Open;
};

}  // namespace pitchmoor
