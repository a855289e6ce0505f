/*
 * Starts a career the way a player would, by tapping through the menu, the name fields and the
 * club wizard, then lets the game run until its clock rests.
 */
#include "driver/creation_bot.h"

#include "career/game_manager.h"
#include "career/time_controller.h"
#include "driver/driver.h"

namespace pitchmoor {
namespace {

void ReachCreationScreen(Driver& driver) {
    driver.WaitUntil([&] { return driver.CanTap("first_name") || driver.CanTap("new_career"); }, 10);
    if (driver.CanTap("new_career")) driver.Tap("new_career");
    // Still being on the main menu means that a confirmation is expected; if it cannot be tapped
    // within a second, Tap throws.
    if (driver.GetScreen() == "MAIN_MENU") driver.TapWhenReady("replace_confirm", 1);
}

void EnterName(Driver& driver) {
    for (const auto& [field, name] : {std::pair("first_name", "Robin"), {"last_name", "Ashdown"}}) {
        driver.Tap(field);
        // A name already filled in is kept, since typing would add to it or change it.
        if (driver.TextOf(field).empty()) driver.Type(name);
    }
}

void CompleteWizard(Driver& driver) {
    for (const char* name : {"continue", "continue", "club_0", "continue", "playerstyle_allrounder", "continue"})
        driver.Tap(name);
}

}  // namespace

void CreateCareer(Driver& driver) {
    ReachCreationScreen(driver);
    EnterName(driver);
    driver.CanTap("start_career") ? driver.Tap("start_career") : CompleteWizard(driver);
    if (!GameManager::Instance->IsCareerRunning()) throw DriverError("No career was created.");

    // WaitUntil tests before its first step, so a clock that has not yet started would pass for
    // one that has stopped.
    driver.Wait(0.1);
    driver.WaitUntil([] { return !TimeController::Instance->IsAdvancing(); }, 30);
}

}  // namespace pitchmoor
