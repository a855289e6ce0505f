/*
 * Builds the two kinds of line in a chat, a bubble on its sender's side and a centred chip, each
 * mounted once and then given its words through SetText.
 */
#include "progression/chat/chat_lines.h"

#include "shell/kit/basics.h"

namespace pitchmoor {
using namespace Theme;

RelationChatMessage::RelationChatMessage(Node& node, ChatSender sender) : Component(node) {
    const bool own = sender == ChatSender::User;
    Element bubble = Stack(Label(_contentText)).Padding({kCardPadding, kGap}).Radius(kCorner);
    // The wide inset lies opposite the sender's edge, so even a long bubble leaves a gap that
    // shows whose it is.
    Mount(node, Stack(std::move(bubble).Fill(own ? kHighlight : kRaised))
                    .AlignX(own ? Align::End : Align::Start)
                    .Padding({own ? kTouchSize : 0, 0, own ? 0 : kTouchSize, 0}));
}

void RelationChatMessage::SetText(std::string_view text) {
    _contentText->SetPlainText(text);
}

ChatActionObject::ChatActionObject(Node& node) : Component(node) {
    Mount(node, Chip(Label(_text, kLabel.In(kGold).OneLine())).Fill(kCard).SelfX(Align::Center));
}

void ChatActionObject::SetText(std::string_view text) {
    _text->SetPlainText(text);
}

}  // namespace pitchmoor
