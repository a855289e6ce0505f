#pragma once

#include <memory>
#include <string>

#include "career/objective.h"
#include "shell/kit/buttons.h"

namespace pitchmoor {

/// A title over a bar, with the count beside it.
class ProgressLine {
public:
    Element Build();
    /// The count is shown as given; a target of 0 is reached.
    void Show(const std::string& title, int progress, int target, bool isMoney);

private:
    Text* _objectiveTitle = nullptr;
    Text* _progressText = nullptr;
    Image* _progressBar = nullptr;
};

/// One objective, sponsor objective or live challenge, with the button that claims it.
class ObjectiveObject : public Component {
public:
    explicit ObjectiveObject(Node& node);

    // These two are true when it is complete and not claimed.
    bool SetObjective(const std::shared_ptr<Objective>& objective, Button::Action onClaimed = {});
    bool SetSponsorObjective(const std::shared_ptr<Objective>& objective);
    /// One of `LiveChallengeSystem`'s current challenges.
    void SetChallenge(int index);

private:
    bool Fill(const std::shared_ptr<Objective>& objective, bool isSponsor, Button::Action onClaimed);
    void SetButton(std::string name, const char* claimTerm, bool complete, bool claimed);
    void SetGemReward(int gems);
    void SetClaimedStatus();

    ProgressLine _progress;
    Text* _objectiveReward = nullptr;
    CaptionButton* _claimButton = nullptr;
};

/// What an interested club wants to see from the user.
class TransferObjective : public Component {
public:
    explicit TransferObjective(Node& node);

    /// True when it is reached.
    bool SetObjective(const Objective& objective, int weeksRemaining);

private:
    ProgressLine _progress;
};

}  // namespace pitchmoor
