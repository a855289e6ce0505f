#pragma once

#include "engine/canvas/row_list.h"
#include "match/match_presenter.h"

namespace pitchmoor {

class Image;
class ScrollView;
class Text;

/// One line of the match feed.
class HighlightObject : public Component {
public:
    explicit HighlightObject(Node& node);

    void SetHighlight(const std::string& text, Color teamColor, const std::string& icon, int minute);
    /// Sets the user's own deeds off from the rest.
    void SetEmphasised(bool emphasised);

private:
    Widget* _card = nullptr;
    Widget* _teamColor = nullptr;
    Image* _highlightIcon = nullptr;
    Text* _highlightTimeText = nullptr;
    Text* _highlightText = nullptr;
};

/// What has happened in the match so far. It keeps its latest line in view.
class MatchFeed : public Component {
public:
    explicit MatchFeed(Node& node);

    void Add(const FeedEntry& entry, const MatchScore& score);
    void Clear() { _entries.Clear(); }

private:
    RowList<HighlightObject> _entries;
    ScrollView* _scroll = nullptr;
};

}  // namespace pitchmoor
