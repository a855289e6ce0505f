#pragma once

#include <string>

namespace pitchmoor {

/// What the chat service is told, as authored.
struct ChatTexts {
    // With {NAME}, {PLAYERTEAM}, {RELATIONSHIPLEVEL}, {TRAITS} and {PLAYERNAME}
    std::string _managerInstructions;
    std::string _teammateInstructions;

    /// For a post, with {HOME}, {AWAY}, {SCORE}, {NAME}, {PLAYERTEAM}, {GOALS}, {ASSISTS} and {RATING}.
    std::string _instructionsTemplate;
    /// Follows the instructions of a post.
    std::string _textToSend;
    // A match rating strictly between these is not worth a post.
    float _lowRatingForTweet = 0;
    float _highRatingForTweet = 0;

    template <class Archive>
    void Fields(Archive& field) {
        field("_managerInstructions", _managerInstructions);
        field("_teammateInstructions", _teammateInstructions);
        field("_instructionsTemplate", _instructionsTemplate);
        field("_textToSend", _textToSend);
        field("_lowRatingForTweet", _lowRatingForTweet);
        field("_highRatingForTweet", _highRatingForTweet);
    }
};

}  // namespace pitchmoor
