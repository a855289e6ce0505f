#pragma once

#include <string_view>

#include "engine/core/component.h"

namespace pitchmoor {

class Text;

enum class ChatSender { User, AI };

/// A speech bubble on its sender's side.
class RelationChatMessage : public Component {
public:
    RelationChatMessage(Node& node, ChatSender sender);

    /// Shown as it stands.
    void SetText(std::string_view text);

private:
    Text* _contentText = nullptr;
};

/// A note between the bubbles of what the partner did.
class ChatActionObject : public Component {
public:
    explicit ChatActionObject(Node& node);

    void SetText(std::string_view text);

private:
    Text* _text = nullptr;
};

}  // namespace pitchmoor
