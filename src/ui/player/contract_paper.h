#pragma once

#include <string>

#include "shell/kit/kit_view.h"

namespace pitchmoor {

class Club;
class Contract;

/// A contract between the user and a club, as a sheet of paper with a line for his signature.
class ContractPaper : public Component {
public:
    explicit ContractPaper(Node& node);

    /// An empty introduction or start is left out. The signature is wiped.
    void Show(const Club& club, const Contract& contract, const std::string& introduction = {},
              const std::string& start = {});
    /// How much of the signature has been written, 0..1.
    void SetSignatureFill(float fill) { _signatureFill = fill; }
    float GetSignatureFill() const { return _signatureFill; }

private:
    void DrawSignature(Painter& painter, Vec2 size) const;

    Widget* _topLine = nullptr;
    Widget* _bottomLine = nullptr;
    KitView* _kit = nullptr;
    Text* _clubName = nullptr;
    Text* _introduction = nullptr;
    Text* _contractYears = nullptr;
    Text* _salaryText = nullptr;
    Text* _goalBonusText = nullptr;
    Text* _assistBonusText = nullptr;
    Text* _signingBonusText = nullptr;
    Text* _captaincyBonusText = nullptr;
    Text* _startText = nullptr;
    Text* _playerNameText = nullptr;
    Text* _clubDirectorClubText = nullptr;
    TextLayout _signature;
    float _signatureFill = 0;
};

}  // namespace pitchmoor
