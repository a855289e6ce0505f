/*
 * Declares a component that builds its page on construction and refills it for each piece of news.
 */
#pragma once

#include <string>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "shell/celebration.h"

namespace pitchmoor {

/// The front page that `Celebration` shows.
class NewspaperObject : public Component {
public:
    explicit NewspaperObject(Node& node);

    void SetNewspaper(NewsType newsType, const std::string& title, const std::string& subtitle);

private:
    // This and the two texts are set by the constructor and used without a null test.
    Image* _newsImage = nullptr;
    Text* _newspaperTitle = nullptr;
    Text* _newspaperSubtitle = nullptr;
};

}  // namespace pitchmoor
