/*
 * Shows the energy card and keeps it current by polling: the constructor lays out the parts and
 * binds their pointers, and LateUpdate copies the manager's display state into them. No energy is
 * computed here.
 */
#include "economy/views/energy_counter.h"

#include "career/energy_manager.h"
#include "shell/kit/basics.h"
#include "shell/kit/buttons.h"
#include "shell/kit/gauges.h"

namespace pitchmoor {

using namespace Theme;

EnergyCounter::EnergyCounter(Node& node) : Component(node) {
    Mount(node, Card(Line(Picture("Energy/flash").Size(kTouchSize),
                          Lines(Label(Term("store/energy"), kStrong), Label(_timerText, kSmall)).Grow(),
                          Label(_currentEnergyText, kHeading.In(kGold)).Named("energy")),
                     Bar(_fillBarAmount), Label(Term("store/energy_unlimited"), kSmall).Ref(_unlimitedNote),
                     SecondaryButton("get_energy", Term("store/energy_more"))
                         .OnClick(EnergyManager::OpenEnergyShop)
                         .Ref(_getMoreEnergyButton)));
}

void EnergyCounter::LateUpdate() {
    // Without a manager the card keeps what it last showed.
    if (!EnergyManager::Instance) return;
    const EnergyDisplay& display = EnergyManager::Instance->GetDisplay();
    _currentEnergyText->SetPlainText(display.energyText);
    _timerText->SetPlainText(display.timerText);
    _fillBarAmount->fillAmount = display.fill;
    // The tint runs from kBad at an empty bar to kGood at a full one, halfway between them at 0.5.
    // Unlimited energy overrides the blend with gold.
    _fillBarAmount->tint = display.unlimited ? kGold : Lerp(kBad, kGood, display.fill);
    _getMoreEnergyButton->SetActive(display.showGetMoreButton);
    _unlimitedNote->SetActive(display.unlimited);
}

}  // namespace pitchmoor
