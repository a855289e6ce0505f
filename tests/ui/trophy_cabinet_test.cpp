/*
 * Checks that a trophy's title is one whole phrase per language, since word order and punctuation
 * differ: "Globe Trophy winner" but "Winnaar Globetrofee".
 */
#include "ui/player/trophy_cabinet.h"

#include <gtest/gtest.h>

#include "engine/text/localization.h"
#include "support/engine_test.h"
#include "world/trophy.h"

namespace pitchmoor {
namespace {

using TrophyCabinetTest = EngineTest;

TEST_F(TrophyCabinetTest, ATrophyIsNamedInOneTextOfTheLanguage) {
    const Trophy globe(1, /*clubID=*/0, 0, CompetitionType::International, InternationalCompetition::None,
                       PersonalPrize::None, "world_finals", "Globe Trophy");
    // Without a tournament name the title falls back to the bare word for a winner.
    const Trophy unnamed(1, /*clubID=*/-1, 0, CompetitionType::NationalTeamFriendly, InternationalCompetition::None,
                         PersonalPrize::None);
    const struct {
        const char *language, *named, *unnamed;
    } cases[] = {
        {"English", "Globe Trophy winner", "Winner"},
        {"Dutch", "Winnaar Globetrofee", "Winnaar"},
        {"Spanish", "Trofeo Globo: campeón", "Campeón"},
        {"Portuguese", "Troféu Globo: campeão", "Campeão"},
    };
    for (const auto& [language, named, nameless] : cases) {
        // The same two trophies serve all rows, so the title has to be worked out from the current
        // language on each call.
        ASSERT_TRUE(Localization::SetLanguage(language));
        EXPECT_EQ(TrophyUI::GetTrophyName(globe), named);
        EXPECT_EQ(TrophyUI::GetTrophyName(unnamed), nameless);
    }
}

}  // namespace
}  // namespace pitchmoor
