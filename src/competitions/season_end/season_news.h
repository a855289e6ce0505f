#pragma once

#include <deque>
#include <string>

#include "engine/core/routine.h"

namespace pitchmoor {

class Component;
enum class NewsType;

/// The newspaper items of a season's end, waiting to be shown one after another.
class SeasonNews {
public:
    struct Item {
        NewsType newsType;
        std::string title;
        std::string subtitle;
    };

    /// An item with a blank title or subtitle is dropped.
    void QueueSeasonNews(NewsType newsType, std::string title, std::string subtitle);
    const std::deque<Item>& GetPending() const { return _pendingSeasonNews; }
    void Clear() { _pendingSeasonNews.clear(); }
    /// Also stops showing; for a load.
    void Reset();

    /// Starts showing the queue in a routine of `host`, unless that is under way.
    void TryShowPendingSeasonNews(Component& host);

private:
    Routine ShowPendingSeasonNewsCoroutine();

    std::deque<Item> _pendingSeasonNews;
    RoutineHandle _showing;
};

}  // namespace pitchmoor
