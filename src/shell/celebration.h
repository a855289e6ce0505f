#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/singleton.h"

namespace pitchmoor {

class NewspaperObject;
class Widget;

/// The names are those of the pictures under "News images/".
enum class NewsType { trophy, injury, transfer, relegation, captain, signing, lastyearcontract };

constexpr auto EnumNames(NewsType) {
    return std::to_array<EnumName<NewsType>>({
        {NewsType::trophy, "trophy"},
        {NewsType::injury, "injury"},
        {NewsType::transfer, "transfer"},
        {NewsType::relegation, "relegation"},
        {NewsType::captain, "captain"},
        {NewsType::signing, "signing"},
        {NewsType::lastyearcontract, "lastyearcontract"},
    });
}

/// The newspaper that covers the screen for a few seconds with career news.
class Celebration : public Component, public Singleton<Celebration> {
public:
    /// There is no queue: a second story replaces the first and ends with it, so wait while this is true.
    static inline bool IsRunning = false;

    explicit Celebration(Node& node);
    ~Celebration() override { IsRunning = false; }

    void ShowCelebration(NewsType newsType, const std::string& title, const std::string& subtitle);

private:
    Routine HoldAndClose();
    void SetBlockerAlpha(float alpha);

    Widget* _backgroundBlocker = nullptr;
    NewspaperObject* _newspaperObject = nullptr;
};

}  // namespace pitchmoor
