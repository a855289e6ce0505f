/*
 * Reads the link addresses from a JSON asset and turns each non-blank one into a button that opens
 * it.
 */
#include "ui/start/outgoing_links.h"

#include "engine/io/json_fields.h"
#include "engine/platform/application.h"
#include "engine/text/strings.h"
#include "shell/kit/buttons.h"

namespace pitchmoor {
namespace {

struct Links {
    std::string chatServer;
    std::string socialProfile;
    std::string dugmireApple;
    std::string dugmireAndroid;

    template <class Archive>
    void Fields(Archive& field) {
        field("chatServer", chatServer);
        field("socialProfile", socialProfile);
        field("dugmireApple", dugmireApple);
        field("dugmireAndroid", dugmireAndroid);
    }
};

}  // namespace

Element OutgoingLinkButtons() {
    const auto links = LoadAsset<Links>("tuning/links.json");
    Element row = Line();
    bool any = false;
    const auto add = [&](const char* term, const char* icon, const std::string& address) {
        if (IsBlank(address)) return;
        // The address is captured by copy, since `links` is gone by the time a button is pressed.
        row.Append(SmallButton(term, Term(term), ButtonLook::Quiet, icon).Grow().OnClick([address] {
            Application::OpenUrl(address);
        }));
        any = true;
    };
    add("link_chat", "forum", links.chatServer);
    add("link_social", "campaign", links.socialProfile);
    // Every platform other than iOS gets the Android address.
    add("link_dugmire", "sports_esports",
        Application::GetPlatformName() == "iOS" ? links.dugmireApple : links.dugmireAndroid);
    // With all addresses blank the row is still returned, but hidden, so the caller can place it
    // unconditionally.
    return any ? std::move(row) : std::move(row).Hidden();
}

}  // namespace pitchmoor
