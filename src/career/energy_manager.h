#pragma once

#include <chrono>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

/// What the energy counter shows.
struct EnergyDisplay {
    std::string energyText;
    std::string timerText;
    float fill = 0;
    /// The bar has its unlimited colour instead of the gradient's at `fill`.
    bool unlimited = false;
    bool showGetMoreButton = true;
};

/// The installation's energy, kept in the preferences. It is unlimited as shipped; limited energy regenerates.
class EnergyManager : public Component, public Singleton<EnergyManager> {
public:
    struct Settings {
        bool _unlimited = true;
        int _maxEnergy = 25;
        float _regenIntervalMinutes = 10;

        template <class Archive>
        void Fields(Archive& field) {
            field("_unlimited", _unlimited);
            field("_maxEnergy", _maxEnergy);
            field("_regenIntervalMinutes", _regenIntervalMinutes);
        }
    };

    EnergyManager(Node& node, const Settings& settings) : Component(node), _settings(settings) {}

    bool HasUnlimitedEnergy() const;
    int GetCurrentEnergy() const { return _currentEnergy; }
    const EnergyDisplay& GetDisplay() const { return _display; }

    void AddEnergy(int amount);
    /// False, and nothing is taken, when the energy does not suffice.
    bool UseEnergy(int amount);
    void ActivateUnlimitedForHours(std::chrono::seconds duration);
    /// The action of the counter's button.
    static void OpenEnergyShop();

private:
    void OnStart() override;
    void Update() override;

    void UpdateEnergy();
    void CalculateOfflineRegen();
    void Regenerate();
    void SaveEnergy();
    void ScheduleEnergyFullNotification() const;
    void SetUnlimited();
    void UpdateTimerText();
    float RegenIntervalSeconds() const;

    Settings _settings;
    int _currentEnergy = 0;
    float _regenTimer = 0;
    LocalTime _lastRegenTime;
    EnergyDisplay _display;
};

}  // namespace pitchmoor
