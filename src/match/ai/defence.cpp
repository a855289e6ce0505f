#include "match/ai/defence.h"

#include <algorithm>

#include "match/ai/opponent_behaviour.h"
#include "match/pitch/ball.h"
#include "match/pitch/pitch_figure.h"
#include "match/pitch/pitch_plan.h"

namespace pitchmoor {

using Pitch::kGoal;

namespace {

constexpr float kWorldScanInterval = 0.25f;
constexpr float kPressLookAhead = 0.2f;
constexpr float kCarrierReach = 1.5f;
constexpr float kLaneGoalSide = 0.35f;

// How much an attacker's distance from the goal, and from the middle of the pitch, counts.
constexpr float kThreatWidthWeight = 0.65f;
constexpr float kMarkingGoalWeight = 0.65f;
constexpr float kMarkingWidthWeight = 0.35f;

/// Lower is more dangerous.
float GetThreatScore(const Node* attacker) {
    const Vec2 position = attacker->GetPosition();
    return Distance(position, kGoal) + kThreatWidthWeight * std::abs(position.x - kGoal.x);
}

float MarkingCost(Vec2 defender, Vec2 runner) {
    return Distance(defender, runner) + kMarkingGoalWeight * Distance(runner, kGoal) +
           kMarkingWidthWeight * std::abs(runner.x - kGoal.x);
}

/// Removes and gives the first of those with the lowest cost.
template <class T, class Cost>
T TakeCheapest(std::vector<T>& list, Cost cost) {
    const auto cheapest = std::ranges::min_element(list, {}, cost);
    const T taken = *cheapest;
    list.erase(cheapest);
    return taken;
}

}  // namespace

void Defence::Join(OpponentBehaviour& defender) {
    _defenders.push_back({&defender});
    _ballPosition = Ball::Instance->GetPosition();
    ForceAssignmentsRefresh();
    RefreshWorldCache();
}

void Defence::Leave(OpponentBehaviour& defender) {
    std::erase_if(_defenders, [&](const Assignment& assignment) { return assignment.defender == &defender; });
    ForceAssignmentsRefresh();
}

const Defence::Assignment& Defence::GetAssignment(const OpponentBehaviour& defender) const {
    return *std::ranges::find(_defenders, &defender, &Assignment::defender);
}

void Defence::Observe() {
    if (Time::Now() >= _nextWorldScanTime) RefreshWorldCache();
    UpdateSharedBallState();
}

void Defence::UpdateSharedBallState() {
    if (std::exchange(_ballStateFrame, Time::Frame()) == Time::Frame()) return;

    const Vec2 last = _ballPosition;
    _ballPosition = Ball::Instance->GetPosition();
    _ballVelocity = (_ballPosition - last) / std::fmax(Time::DeltaTime(), 0.0001f);
}

void Defence::PlanWhenDue(float decisionInterval) {
    if (Time::Now() < _nextAssignmentTime) return;
    RebuildAssignments();
    _nextAssignmentTime = Time::Now() + decisionInterval;
}

const Node* Defence::GetBallCarrier(float ballLooseDistance) const {
    if (const Node* carrier = Ball::Instance->GetCarrier(); PitchFigure::Is(carrier, Role::User)) return carrier;

    const auto distance = [this](const Node* attacker) { return Distance(attacker->GetPosition(), _ballPosition); };
    const auto nearest = std::ranges::min_element(_attackers, {}, distance);
    return nearest != _attackers.end() && distance(*nearest) <= kCarrierReach * ballLooseDistance ? *nearest : nullptr;
}

Vec2 Defence::GetPassLaneTarget(const Node& carrier, const Node& receiver) {
    const Vec2 middle = (carrier.GetPosition() + receiver.GetPosition()) / 2.0f;
    return middle + Normalized(kGoal - middle) * kLaneGoalSide;
}

void Defence::RefreshWorldCache() {
    _attackers.clear();
    for (const Role role : {Role::User, Role::Teammate})
        std::ranges::copy(PitchFigure::FindActive(role), std::back_inserter(_attackers));
    _nextWorldScanTime = Time::Now() + kWorldScanInterval;
}

void Defence::RebuildAssignments() {
    std::vector<Assignment*> rest;
    for (Assignment& assignment : _defenders) rest.push_back(&(assignment = {assignment.defender}));
    const auto takeNearestTo = [&rest](Vec2 point) -> Assignment& {
        return *TakeCheapest(
            rest, [point](const Assignment* each) { return Distance(each->defender->GetNode().GetPosition(), point); });
    };

    const OpponentBehaviour& first = *rest.front()->defender;
    const Node* carrier = first.GetBallCarrier();
    Assignment& presser =
        takeNearestTo(carrier ? first.GetContainTarget(*carrier) : _ballPosition + _ballVelocity * kPressLookAhead);
    presser.mode = presser.defender->HasTackleWindow(carrier) ? PressingMode::Tackle : PressingMode::Contain;

    std::vector<const Node*> runners = BuildDangerousTargets(carrier);
    if (carrier && !runners.empty() && !rest.empty()) {
        Assignment& blocker = takeNearestTo(GetPassLaneTarget(*carrier, *runners.front()));
        blocker = {blocker.defender, PressingMode::BlockPassLane, runners.front()};
        runners.erase(runners.begin());
    }
    if (!rest.empty()) takeNearestTo(kGoal).mode = PressingMode::CoverGoal;

    for (Assignment* marker : rest) {
        if (runners.empty()) break;
        const Vec2 position = marker->defender->GetNode().GetPosition();
        marker->mode = PressingMode::MarkRunner;
        marker->target = TakeCheapest(
            runners, [position](const Node* runner) { return MarkingCost(position, runner->GetPosition()); });
    }
}

std::vector<const Node*> Defence::BuildDangerousTargets(const Node* carrier) const {
    std::vector<const Node*> runners = _attackers;
    std::erase(runners, carrier);
    std::ranges::stable_sort(runners, {}, GetThreatScore);
    return runners;
}

}  // namespace pitchmoor
