#pragma once

#include <string>

#include "engine/canvas/row_list.h"
#include "shell/kit/basics.h"
#include "shell/settable.h"

namespace pitchmoor {

class Trophy;

/// One trophy on its shelf.
class TrophyUI : public Component {
public:
    explicit TrophyUI(Node& node);

    void SetTrophy(const Trophy& trophy);
    static std::string GetTrophyName(const Trophy& trophy);

private:
    Image* _trophyImage = nullptr;
    Text* _trophyName = nullptr;
    Text* _clubText = nullptr;
    Text* _seasonText = nullptr;
};

/// Everything that the user has won, in the order in which he won it.
class TrophyCabinet : public Component, public ISettable {
public:
    explicit TrophyCabinet(Node& root);

    void SetData(const ScreenData& data) override;

private:
    RowList<TrophyUI> _slots;
    Node* _noTrophiesWon = nullptr;
};

}  // namespace pitchmoor
