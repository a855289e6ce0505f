#include "driver/moment_bot.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <random>
#include <vector>

#include "app/game_test.h"
#include "driver/moment_trial.h"
#include "engine/canvas/keyboard.h"
#include "engine/canvas/virtual_joystick.h"
#include "engine/core/random.h"
#include "match/pitch/ball.h"
#include "match/pitch/new_player_controller.h"
#include "match/pitch/pitch_figure.h"

namespace pitchmoor {
namespace {

class MomentBotTest : public GameTest {
protected:
    /// What the keyboard and the pitch showed after one step.
    struct Frame {
        ArrowMask arrows = 0;
        bool kickKey = false;
        bool hasBall = false;
        bool teammateHasBall = false;

        bool operator==(const Frame&) const = default;
    };
    using Moment = std::vector<Frame>;

    /// Plays moments with the bot, each with the game's and the bot's chances drawn from its number, and records every
    /// step of each.
    std::vector<Moment> Play(MomentSkill skill, int count) {
        const MomentTrial trial{.attributes = 70, .opposition = 70};
        trial.Prepare();
        KeyFeel feel;
        std::vector<Moment> moments;
        for (int number = 0; number < count; ++number) {
            Random::Seed(number);
            trial.SetUpMoment(number);
            Moment& moment = moments.emplace_back();
            game->onStepTimed = [&moment](double) {
                Frame frame{.kickKey = Keyboard::IsHeld("W") || Keyboard::IsHeld("Space"),
                            .hasBall = NewPlayerController::Instance->HasBallControl(),
                            .teammateHasBall = PitchFigure::Is(Ball::Instance->GetCarrier(), Role::Teammate)};
                for (const ArrowKey& arrow : kArrowKeys)
                    frame.arrows |= Keyboard::IsHeld(arrow.key) ? ArrowBit(arrow.key) : 0;
                moment.push_back(frame);
            };
            std::mt19937 chances(static_cast<std::uint32_t>(number));
            MomentBot(*game, skill, &chances, &feel).Play();
            game->onStepTimed = nullptr;
            game->Wait(0.5);
        }
        return moments;
    }

    static constexpr MomentSkill kLateAtTheKeys{.human = true, .lagSeconds = 0.25, .keys = true};
};

double Seconds(std::size_t steps) {
    return static_cast<double>(steps) / Time::kStepsPerSecond;
}

TEST_F(MomentBotTest, ABotThatActsLateDoesNotDecideTheSameKickTwice) {
    StartCareer();
    int kicks = 0;
    int again = 0;
    for (const double lag : {0.25, 0.3, 0.6}) {
        SCOPED_TRACE(lag);
        for (const Moment& moment : Play({.human = true, .lagSeconds = lag, .keys = true}, 30)) {
            bool kicked = false;
            // Since his last kick: the ball came back to him, or to his team-mate, who may then be called on to shoot.
            bool regained = false;
            for (std::size_t step = 0; step < moment.size(); ++step) {
                const Frame& frame = moment[step];
                regained = regained || frame.hasBall || frame.teammateHasBall;
                const bool pressed = frame.kickKey && (step == 0 || !moment[step - 1].kickKey);
                // A press while a team-mate has the ball calls for his shot.
                if (!pressed || frame.teammateHasBall) continue;
                ++kicks;
                if (kicked) {
                    ++again;
                    EXPECT_TRUE(regained) << "A second kick, " << Seconds(step) << " s into the moment";
                }
                kicked = true;
                regained = false;
            }
        }
    }
    EXPECT_GT(kicks, 60);
    // He still kicks again at a rebound.
    EXPECT_GT(again, 5);
}

TEST_F(MomentBotTest, AtTheKeysTheBotTapsAndLooksAsAPersonDoes) {
    StartCareer();
    const std::vector<Moment> moments = Play(kLateAtTheKeys, 80);
    std::vector<double> taps;
    int freshPresses = 0;
    for (const Moment& moment : moments) {
        std::optional<std::size_t> tapDown;
        std::optional<std::size_t> lastTapUp;
        for (std::size_t step = 1; step < moment.size(); ++step) {
            const ArrowMask before = moment[step - 1].arrows;
            const ArrowMask now = moment[step].arrows;
            if (now == before) continue;
            // Were Space or W to come with the arrows, the kick would leave before he turned.
            EXPECT_FALSE(moment[step].kickKey && !moment[step - 1].kickKey) << "Kicked as he pressed the arrows";
            if (before == 0) {
                ++freshPresses;
            } else if (now != 0 && std::has_single_bit(static_cast<unsigned>(now & ~before)) && (before & ~now) == 0) {
                ASSERT_FALSE(tapDown) << "Two taps at once";
                tapDown = step;
                if (lastTapUp) {
                    EXPECT_GE(Seconds(step - *lastTapUp), 0.2 - 1e-9) << "Tapped before he could see";
                }
            } else if (now != 0 && tapDown && std::has_single_bit(static_cast<unsigned>(before & ~now)) &&
                       (now & ~before) == 0) {
                taps.push_back(Seconds(step - *tapDown));
                tapDown.reset();
                lastTapUp = step;
            } else if (now != 0) {
                ADD_FAILURE() << "The keys turned from " << before << " to " << now << " without being let go";
            }
        }
    }

    EXPECT_GT(freshPresses, 100);
    ASSERT_GT(taps.size(), 30);
    EXPECT_GE(*std::ranges::min_element(taps), 0.05 - 1e-9);
    EXPECT_LE(*std::ranges::max_element(taps), 0.13 + 1e-9);
    const double mean = std::accumulate(taps.begin(), taps.end(), 0.0) / static_cast<double>(taps.size());
    EXPECT_NEAR(mean, 0.08, 0.01);
    EXPECT_GT(*std::ranges::max_element(taps) - *std::ranges::min_element(taps), 0.05);

    // Drawn from the moments' own chances, the taps come alike in another game.
    StartCareer();
    const std::vector<Moment> again = Play(kLateAtTheKeys, 4);
    EXPECT_TRUE(std::equal(again.begin(), again.end(), moments.begin()));
}

}  // namespace
}  // namespace pitchmoor
