#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/career_test.h"

namespace pitchmoor {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The tests' small world with the shipped store and offers, on an empty data folder and not yet booted. Bad input may
/// be logged as an error; only a crash, a hang or an escaping exception is a finding.
class FuzzedGame : public CareerTest {
public:
    static constexpr std::string_view kSaveFile = "career0.pm";

    FuzzedGame();

    using CareerTest::Boot;
    using CareerTest::PlayUntilWeek;
    using CareerTest::Reboot;
    using CareerTest::Saves;
    using CareerTest::StartCareer;

    void PublishRemoteValue(const std::string& key, std::string_view text);
    /// Lists every tab, and asks for every pop-up and offer.
    void BrowseStore();
    /// Loads the saved career and, unless it is refused, plays a few turns and saves.
    void ContinueCareer();

private:
    void Compose(Node& game) override;
    void TestBody() override {}
};

}  // namespace pitchmoor
