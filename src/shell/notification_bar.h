#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

class Text;
class TimerBar;

/// The toast that slides in from the top. A text that arrives while another shows waits its turn; the one that shows is
/// not repeated.
class NotificationBar : public Component, public Singleton<NotificationBar> {
public:
    explicit NotificationBar(Node& node);

    void ShowNotification(const std::string& text);

private:
    void ShowNext();

    Node* _notificationObject = nullptr;
    Text* _notificationText = nullptr;
    TimerBar* _notificationTimer = nullptr;
    std::vector<std::string> _notificationsOnHold;
    bool _showingMessage = false;
    std::string _shownText;
};

}  // namespace pitchmoor
