/*
 * Checks how offer rules written with the game are merged with those from the remote
 * configuration. The book reads the authored offers once, in the fixture's constructor; each load
 * then writes a remote file, starts a fresh service and returns the resulting rules as one line of
 * text. Because the same book is loaded repeatedly, the tests also show that an earlier remote
 * document leaves nothing behind.
 */
#include "economy/offers/offer_rule_book.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "engine/io/json_fields.h"
#include "engine/text/strings.h"
#include "services/local_remote_config.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Of four offers two survive: the second repeats the id a, and the third names no item. For a, the
// linked item wins over the written one and version -5 becomes 1.
constexpr const char* kOffers = R"({"offers": [
    {"name": "a", "version": -5, "priority": 7, "item": "linked", "trigger": "AfterMatch", "content": {"itemId": "written"}},
    {"name": "same id", "ruleId": "a", "item": "second"},
    {"name": "no item", "content": {"autoSelectGemPackage": true}},
    {"name": "b", "version": 3, "content": {"itemId": "written"}}]})";
constexpr const char* kAuthored = "a v1 on linked 7, b v3 on written 0";

class OfferRuleBookTest : public EngineTest {
protected:
    OfferRuleBookTest() { ReadJson(Json::parse(kOffers), book, "offers"); }

    /// The rules that are loaded from this content of the remote file.
    std::string Load(const std::string& remoteFile, DependencyStatus status = DependencyStatus::Available) {
        // Warnings are cleared so that a test sees those of this load alone, and the file is in
        // place before the service that reads it exists.
        Restart();
        warnings.clear();
        Files::Replace(LocalRemoteConfig::kFileName, remoteFile);
        auto& service = Spawn<LocalRemoteConfig>();
        service.SetDependencyStatus(status);
        const RoutineHandle loading = service.StartRoutine(book.LoadAsync());
        Step(10);
        EXPECT_FALSE(loading.IsRunning());

        std::vector<std::string> rules;
        for (const auto& rule : book.Document().rules) {
            rules.push_back(fmt::format("{} v{} {} {} {}", rule->id, rule->version, rule->enabled ? "on" : "off",
                                        rule->content.itemId, rule->priority));
        }
        return Join(rules, ", ");
    }
    // The document is stored as a string inside the remote file, so it is encoded twice and can be
    // broken while the file around it stays valid.
    static std::string FileWith(const std::string& document) { return Json{{"offer_popup_rules_v1", document}}.dump(); }

    OfferRuleBook book;
};

TEST_F(OfferRuleBookTest, RemoteRulesReplaceSwitchOrJoinTheAuthoredOnes) {
    EXPECT_EQ(Load("{}"), kAuthored);
    EXPECT_EQ(book.Document().rules[0]->timing.eventName, "after_match");

    // An entry without content just switches a rule: b goes off but keeps version 3 and priority
    // 0. One with content replaces the rule whole, so a loses its priority of 7. Entries without
    // an id, or with an unknown id and no content, are dropped, and of two entries called new the
    // later one counts.
    EXPECT_EQ(Load(FileWith(R"({"killSwitch": true, "rules": [
        null, {"content": {"itemId": "no id"}}, {"id": "unknown", "enabled": true},
        {"id": "new", "content": {"itemId": "first"}},
        {"id": "b", "version": 2, "priority": 9},
        {"id": "a", "content": {"itemId": "whole"}},
        {"id": "new", "enabled": true, "content": {"itemId": "later", "template": 2}, "timing": {"timezoneBehavior": 1}}]})")),
              "a v1 off whole 0, b v3 off written 0, new v1 on later 0");
    EXPECT_TRUE(book.Document().killSwitch);
    EXPECT_EQ(book.Document().rules[2]->content.viewTemplate, OfferPopupTemplate::GemPackage);
    EXPECT_THAT(warnings, ElementsAre());
}

// A document is taken whole or not at all: in the third one, the numeric id must also undo the
// valid rule and the switch before it. The long run of brackets must end in a parse warning, not
// in exhausted recursion.
TEST_F(OfferRuleBookTest, WhateverGoesWrongTheAuthoredRulesRemain) {
    for (const std::string& document : std::vector<std::string>{
             "{", "null", R"({"enabled": false, "rules": [{"id": "a"}, {"id": 5}]})", std::string(200'000, '[')}) {
        EXPECT_EQ(Load(FileWith(document)), kAuthored);
        EXPECT_TRUE(book.Document().enabled);
        EXPECT_THAT(warnings, ElementsAre(StartsWith("Offer popup rules failed to parse")));
    }
    // Here the file itself cannot be read, which is reported as a failed fetch.
    EXPECT_EQ(Load("broken"), kAuthored);
    EXPECT_THAT(warnings, testing::Contains(StartsWith("Offer popup rules could not be fetched")));
    // With the service unavailable, a valid document is ignored without any warning.
    EXPECT_EQ(Load(FileWith(R"({"rules": [{"id": "a"}]})"), DependencyStatus::UnavailableOther), kAuthored);
    EXPECT_THAT(warnings, ElementsAre());
}

}  // namespace
}  // namespace pitchmoor
