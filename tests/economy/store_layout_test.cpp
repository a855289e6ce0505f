/*
 * Gives a StoreLayoutProvider a built-in and a remote layout as JSON and compares the outcome as
 * one line of text. The fixture is itself the remote source: LayoutOf stores the remote text, the
 * refresh fetches it through GetLayoutJsonAsync, and the outcome is read back from the provider. A
 * call of LayoutOf also leaves the replaced flag and the warnings of that call for the test to
 * check.
 */
#include <gmock/gmock.h>

#include "economy/store/store_catalog.h"
#include "economy/store/store_layout_provider.h"
#include "economy/store/store_layout_source.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* kBuiltIn = R"({"version": 1, "tabs": [{"id": "one"}, {"id": "two"}],
    "items": [{"id": "a", "tabId": "one", "order": 5}, {"id": "b", "tabId": "two", "order": 6}],
    "popups": [{"trigger": "built-in", "itemId": "a"}]})";
constexpr const char* kBuiltInLayout = "a@one#5 b@two#6 built-in";

class StoreLayoutTest : public EngineTest, public IStoreLayoutSource {
protected:
    Routine GetLayoutJsonAsync(std::string& json) override {
        // Plays a failed download: the exception reaches the provider, which has to keep the
        // built-in layout.
        if (_remote == "throw") throw std::runtime_error("No network.");
        json = _remote;
        co_return;
    }

    /// Each item as id@tab#order, and then the pop-ups' triggers.
    std::string LayoutOf(const std::string& builtIn, const std::string& remote) {
        warnings.clear();
        _remote = remote;
        StoreLayoutProvider provider(_catalog, this, builtIn);
        // No step is run between this and the reading below, so the refresh has to finish within
        // the call; the provider is local and is gone when the method returns.
        Spawn<Component>().StartRoutine(provider.RefreshAsync(replaced));

        std::vector<std::string> words;
        for (const auto& item : provider.Current().Items)
            words.push_back(fmt::format("{}@{}#{}", *item.id, item.tabId, item.order));
        for (const auto& rule : provider.Current().Popups) words.push_back(rule.trigger);
        return Join(words, " ");
    }

    bool replaced = false;

private:
    StoreCatalog _catalog{"test", R"({"items": [{"identity": {"id": "a"}}, {"identity": {"id": "b"}},
        {"identity": {"id": "unseen"}, "hasPresentation": false}, {"identity": {"id": "c"}}]})"};
    std::string _remote;
};

TEST_F(StoreLayoutTest, ARemoteLayoutMovesItemsAndReplacesTabsAndPopups) {
    // In the third case a moves to tab new but keeps its built-in order 5, c is added with order 0
    // and not 1, and b drops out with its tab. In the fourth, a remote file without tabs leaves a
    // where it was.
    const std::pair<std::string_view, const char*> cases[] = {
        {EmptyStoreLayoutSource::EmptyLayoutJson, kBuiltInLayout},
        {R"({"version": 1, "tabs": [{"id": "one", "disabled": true}, {"id": "two"}], "items": null})",
         "b@two#6 built-in"},
        {R"({"version": 1, "tabs": [{"id": "new"}], "items": [{"id": "c", "tabId": "new", "order": 1},
            {"id": "a", "tabId": "new", "order": 2}]})",
         "a@new#5 c@new#0 built-in"},
        {R"({"version": 1, "items": [{"id": "a", "tabId": "two"}], "popups": [{"trigger": "remote", "itemId": "c"}]})",
         "a@one#5 b@two#6 remote"},
    };
    for (const auto& [remote, layout] : cases) {
        EXPECT_EQ(LayoutOf(kBuiltIn, std::string(remote)), layout);
        EXPECT_TRUE(replaced);
    }
}

TEST_F(StoreLayoutTest, ABadRemoteLayoutLeavesTheBuiltInOne) {
    // The 200,000 brackets are nested too deep for a parser that recurses without a limit; they
    // must end in a warning like the rest.
    for (const std::string& remote :
         std::vector<std::string>{"", "{", "null", "[[null]]", R"({"version": 2})", R"({"version": 1, "tabs": 7})",
                                  std::string(200'000, '['), "throw"}) {
        EXPECT_EQ(LayoutOf(kBuiltIn, remote), kBuiltInLayout);
        EXPECT_FALSE(replaced);
        EXPECT_THAT(warnings, Contains(StartsWith("Remote store layout")));
    }
}

TEST_F(StoreLayoutTest, BadEntriesAreDroppedOneByOne) {
    // Item a is dropped twice: its first entry names an unknown tab, and the second goes as well
    // although tab t exists. Item c stays, since a start without an end is a valid window. Two of
    // the four pop-ups stay, because a different placement makes a separate rule of the same
    // trigger and item.
    EXPECT_EQ(LayoutOf(R"({"version": 1, "tabs": [{"id": "t"}, {"id": "t"}],
        "items": [null, {"id": "a", "tabId": "?"}, {"id": "a", "tabId": "t"},
                  {"id": "b", "tabId": "t", "startUnix": 200, "endUnix": 100}, {"id": "c", "tabId": "t", "startUnix": 200}],
        "popups": [{"trigger": "p", "itemId": "a"}, {"trigger": "p", "itemId": "a"},
                   {"trigger": "p", "itemId": "a", "placement": "other"}, {"trigger": "p", "itemId": ""}]})",
                       ""),
              "c@t#0 p p");
    EXPECT_THAT(
        warnings,
        ElementsAre("Dropped an invalid or duplicate store layout tab.", "Dropped invalid store layout item '<null>'.",
                    "Dropped invalid store layout item 'a'.", "Dropped invalid store layout item 'a'.",
                    "Dropped store layout item 'b' because its end time is not after its start time.",
                    "Dropped invalid store popup rule for item 'a'.", "Dropped invalid store popup rule for item ''.",
                    StartsWith("Remote store layout was rejected.")));
}

TEST_F(StoreLayoutTest, ABuiltInLayoutWithoutItemsShowsTheWholeCatalog) {
    for (const char* builtIn : {"", "{", R"({"version": 1, "tabs": [{"id": "t"}]})"}) {
        // Tab default and the numbers 0 to 2 follow the catalog's order. The item without a
        // presentation is left out and takes no number.
        EXPECT_EQ(LayoutOf(builtIn, ""), "a@default#0 b@default#1 c@default#2");
    }
}

}  // namespace
}  // namespace pitchmoor
