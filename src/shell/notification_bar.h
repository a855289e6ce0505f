#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

class Text;
class TimerBar;

/// The toast that slides in from the top. Texts that arrive while one shows wait their turn.
class NotificationBar : public Component, public Singleton<NotificationBar> {
public:
    explicit NotificationBar(Node& node);

    void ShowNotification(const std::string& text);
    /// Whether the text shows or waits its turn.
    bool Holds(const std::string& text) const;

private:
    void ShowNext();

    Node* _notificationObject = nullptr;
    Text* _notificationText = nullptr;
    TimerBar* _notificationTimer = nullptr;
    std::vector<std::string> _notificationsOnHold;
    bool _showingMessage = false;
};

}  // namespace pitchmoor
