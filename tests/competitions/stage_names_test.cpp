/*
 * Checks that stage names, which are built and saved in one fixed form, are translated when they
 * are shown. Each name is read in English and then in Dutch, and names that do not fit a known
 * pattern must come back unchanged.
 */
#include "competitions/stage_names.h"

#include <gtest/gtest.h>

#include "engine/text/localization.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using StageNamesTest = EngineTest;

TEST_F(StageNamesTest, SavedStageNamesAreReadInThePlayersLanguage) {
    const struct {
        std::string stage, english, dutch;
    } cases[] = {
        {GetKnockoutStageName(2), "Final", "Finale"},
        {GetKnockoutStageName(8) + std::string(kSecondLegSuffix), "Quarter-final - Second Leg",
         "Kwartfinale - Terugwedstrijd"},
        {GetKnockoutStageName(16), "Round of 16", "Achtste finale"},
        {GetKnockoutStageName(64), "Round of 64", "Laatste 64"},
        {GetGroupStageName(3, 2), "Group C - Matchday 2", "Groep C - Speelronde 2"},
        {GetLeaguePhaseStageName(7), "League Phase - Matchday 7", "Competitiefase - Speelronde 7"},
        // Authored and damaged names stand as they are.
        {"Play-off Final", "Play-off Final", "Play-off Final"},
        {"Group  - Matchday x", "Group  - Matchday x", "Group  - Matchday x"},
        {std::string(kFirstLegSuffix), std::string(kFirstLegSuffix), std::string(kFirstLegSuffix)},
    };
    // The language is global, and the last pass leaves it on Dutch, which the group name below
    // relies on.
    for (const auto& [stage, english, dutch] : cases) {
        ASSERT_TRUE(Localization::SetLanguage("English"));
        EXPECT_EQ(GetLocalStageName(stage), english);
        ASSERT_TRUE(Localization::SetLanguage("Dutch"));
        EXPECT_EQ(GetLocalStageName(stage), dutch);
    }
    EXPECT_EQ(GetLocalGroupName(2), "Groep B");
    // Group 3 is C, but 27, one past Z, and 0 have no letter and keep their number.
    EXPECT_EQ(GetGroupLabel(27), "27");
    EXPECT_EQ(GetGroupLabel(0), "0");
    // Names left as they are must not be reported as missing translations either.
    EXPECT_TRUE(Localization::GetMissingTerms().empty());
}

}  // namespace
}  // namespace pitchmoor
