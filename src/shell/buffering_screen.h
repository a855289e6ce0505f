#pragma once

#include "engine/core/component.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

/// A spinner that holds up all input.
class BufferingScreen : public Component, public Singleton<BufferingScreen> {
public:
    explicit BufferingScreen(Node& node);

    void Toggle();

private:
    Node* _bufferScreen = nullptr;
};

}  // namespace pitchmoor
