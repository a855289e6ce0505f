#pragma once

#include "services/adverts/advert_placeholder.h"
#include "shell/kit.h"

namespace pitchmoor {

/// Fills the canvas for as long as an advert would, until "advert_close" is tapped.
class AdvertScreen : public Component, public IAdvertPlaceholder {
public:
    explicit AdvertScreen(Node& node);

    void ShowAdvert(int seconds, std::function<void()> closed) override;
    void SetSecondsLeft(int seconds) override;

private:
    void Close();

    Node* _cover = nullptr;
    Text* _status = nullptr;
    Image* _progress = nullptr;
    CaptionButton* _closeButton = nullptr;
    int _length = 1;
    std::function<void()> _closed;
};

}  // namespace pitchmoor
