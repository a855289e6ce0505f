/*
 * Keeps the career's footballers, competition records, match performances, transfers and awards as
 * plain lists, and offers lookups and rankings over them. The lists pass through `Fields` to and
 * from a save, but the id map, the fixture set and the highest id do not. They have to be brought
 * back after reading and before the first lookup. The list getters give read-only views, while a
 * competition record is handed out for writing.
 */
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "world/history/history_records.h"

namespace pitchmoor {

/// The saved history of every footballer the career has known. References into its lists last until the next addition.
class FootballWorldState {
public:
    // A new state starts with this number, but `Fields` carries `_schemaVersion` too, so a state
    // read from a save can hold another one.
    static constexpr int CurrentSchemaVersion = 1;

    /// To be called once the fields have been read; from then on the indexes follow every change.
    void InitializeAfterLoad();

    void RegisterOrUpdateFootballer(const Player& player, bool isUserPlayer);
    const FootballerProfile* GetFootballer(int id) const;
    /// 0 without profiles.
    int GetHighestFootballerId() const { return _highestFootballerId; }

    // Looks in the set alone, so ids just read from a save do not count as processed until the
    // indexes exist.
    bool HasProcessedFixture(const std::string& id) const { return _processedFixtureIdSet.contains(id); }
    void MarkFixtureProcessed(const std::string& id);
    FootballerCompetitionRecord& GetOrCreateCompetitionRecord(int season, const std::string& tournamentId,
                                                              int footballerId, int clubId);

    int GetSchemaVersion() const { return _schemaVersion; }
    const std::vector<FootballerProfile>& GetFootballers() const { return _footballers; }
    const std::vector<FootballerCompetitionRecord>& GetCompetitionRecords() const { return _competitionRecords; }
    const std::vector<FixturePlayerPerformance>& GetFixturePerformances() const { return _fixturePerformances; }
    const std::vector<FootballerTransferRecord>& GetTransfers() const { return _transfers; }
    const std::vector<FootballerAwardRecord>& GetAwards() const { return _awards; }

    // Rankings, best first. A limit of 0 or less keeps every row.
    std::vector<FootballRankingEntry> GetGoatRanking(int limit) const;
    std::vector<FootballRankingEntry> GetCompetitionRanking(int season, const std::string& tournamentId,
                                                            FootballRankingType type, int limit,
                                                            const FootballBestPlayerFormula& formula = {}) const;

    template <class Archive>
    void Fields(Archive& field) {
        // The quoted names are what the archive receives. Renaming one changes the saved form,
        // while renaming only the member does not.
        field("_schemaVersion", _schemaVersion);
        field("_footballers", _footballers);
        field("_competitionRecords", _competitionRecords);
        field("_fixturePerformances", _fixturePerformances);
        field("_processedFixtureIds", _processedFixtureIds);
        field("_transfers", _transfers);
        field("_awards", _awards);
    }

private:
    void RebuildIndexes();
    void IndexFootballer(std::size_t place);

    int _schemaVersion = CurrentSchemaVersion;
    std::vector<FootballerProfile> _footballers;
    std::vector<FootballerCompetitionRecord> _competitionRecords;
    std::vector<FixturePlayerPerformance> _fixturePerformances;
    std::vector<std::string> _processedFixtureIds;
    std::vector<FootballerTransferRecord> _transfers;
    std::vector<FootballerAwardRecord> _awards;

    /// Places in `_footballers`.
    std::unordered_map<int, std::size_t> _footballersById;
    // Fast lookup for `_processedFixtureIds`, which is the saved form. An id has to be in both, or
    // it is lost on saving or not found before.
    std::unordered_set<std::string> _processedFixtureIdSet;
    int _highestFootballerId = 0;
};

}  // namespace pitchmoor
