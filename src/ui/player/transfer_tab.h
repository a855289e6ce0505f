#pragma once

#include "engine/canvas/text.h"
#include "shell/settable.h"

namespace pitchmoor {

/// Whether the transfer window is open, or when it will be.
class TransferTab : public Component, public ISettable {
public:
    explicit TransferTab(Node& node);

    void SetData(const ScreenData& data) override;

private:
    Text* _transferWindowStatusText = nullptr;
    Text* _openingInXWeeksText = nullptr;
};

}  // namespace pitchmoor
