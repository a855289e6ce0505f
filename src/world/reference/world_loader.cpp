/*
 * Builds the tournament database from an index file and the JSON files it lists. All files are
 * parsed first and kept, because the later passes go over them again. Nations come first, then
 * each file's own nation, then clubs, then tournaments, so that a reference is read when its
 * target already exists. Tournaments need two passes, one to create them with their ids and one to
 * fill them in. The ReadClub and ReadFormat functions map JSON keys to fields; the loader class
 * decides when they run.
 */
#include "world/reference/world_loader.h"

#include <variant>

#include "engine/io/resources.h"
#include "world/reference/definition_reader.h"

namespace pitchmoor {
namespace {

using Entry = DefinitionReader::Entry;
using AnyFormat = std::variant<LeagueTournamentDefinitionSO*, KnockoutTournamentDefinitionSO*,
                               GroupKnockoutTournamentDefinitionSO*, GroupTournamentDefinitionSO*>;

// Added in front of paths by the default file reader alone. The index and a caller's own reader
// work with paths relative to this folder.
constexpr const char* kWorldFolder = "world/";
constexpr const char* kIndexFile = "world.json";

void ReadClub(const DefinitionReader& field, ClubDefinitionSO& club) {
    field("id", club._clubId);
    field("name", club._clubName);
    field("abbreviation", club._abbreviation);
    field("primaryColor", club._primaryColor);
    field("secondaryColor", club._secondaryColor);
    field("kitStyle", club._kitStyle);
    field("rating", club._rating);
    field("isNationalTeam", club._isNationalTeam);
    // LoadClubs has already set the nation of the file, and this key lets a single club name
    // another.
    field("nation", club._nation);
}

// Has to run before ReadFormat, since the knockout overload decides by the scope read here.
void ReadCommonKeys(const DefinitionReader& field, TournamentDefinitionSO& tournament) {
    field("name", tournament._displayName);
    field("scope", tournament._scope);
    field("participantType", tournament._participantType);
    field("startWeek", tournament._startWeek);
    field("weekInterval", tournament._weekInterval);
    field("preferredSlot", tournament._preferredSlot);
    field("priority", tournament._priority);
    field("generationMode", tournament._generationMode);
    field("enabled", tournament._enabled);
    field("seasonFrequency", tournament._seasonFrequency);
    field("firstActiveSeason", tournament._firstActiveSeason);
    field("deferredDependencyTournament", tournament._deferredDependencyTournament);
    field("resultRules", tournament._resultRules);
}

void ReadEntries(const DefinitionReader& field, EntryTournamentDefinitionSO& tournament) {
    field("participantCount", tournament._participantCount);
    field("entryRules", tournament._entryRules);
}

void ReadFormat(const DefinitionReader& field, LeagueTournamentDefinitionSO& league,
                const NationDefinitionSO* fileNation) {
    // Set before the key is read, so the file's nation is the default and the league's own
    // "nation" wins over it.
    league._nation = fileNation;
    field("nation", league._nation);
    field("leagueTier", league._leagueTier);
    field("scheduleMode", league._scheduleMode);
    field("generateReturnLegs", league._generateReturnLegs);
    field("secondPhaseStartWeek", league._secondPhaseStartWeek);
    field("shuffleTeams", league._shuffleTeams);
    field("randomOpponentRounds", league._randomOpponentRounds);
    field("clubs", league._clubs);
    field("positionRules", league._positionRules);
}

void ReadFormat(const DefinitionReader& field, KnockoutTournamentDefinitionSO& cup,
                const NationDefinitionSO* fileNation) {
    // A cup with another scope keeps a null nation even inside a nation's file, unless it names
    // one itself. The scope must have been read by now.
    if (cup.IsDomesticCup()) cup._nation = fileNation;
    ReadEntries(field, cup);
    field("nation", cup._nation);
    field("twoLeggedRounds", cup._twoLeggedRounds);
    field("neutralVenueMatches", cup._neutralVenueMatches);
    field("deferredStartOffsetWeeks", cup._deferredStartOffsetWeeks);
    field("shuffleDeferredParticipants", cup._shuffleDeferredParticipants);
}

// The nation is left unnamed because this format has none. The parameter stays so that the visitor
// in LoadTournaments can call every overload in the same way.
void ReadFormat(const DefinitionReader& field, GroupKnockoutTournamentDefinitionSO& tournament,
                const NationDefinitionSO*) {
    ReadEntries(field, tournament);
    field("initialStageMode", tournament._initialStageMode);
    field("groupCount", tournament._groupCount);
    field("teamsPerGroup", tournament._teamsPerGroup);
    field("teamsAdvancingPerGroup", tournament._teamsAdvancingPerGroup);
    field("generateGroupReturnLegs", tournament._generateGroupReturnLegs);
    field("leaguePhaseOpponentRounds", tournament._leaguePhaseOpponentRounds);
    field("leaguePhaseTeamsAdvancing", tournament._leaguePhaseTeamsAdvancing);
    field("twoLeggedKnockoutRounds", tournament._twoLeggedKnockoutRounds);
    field("knockoutWeekGap", tournament._knockoutWeekGap);
    field("neutralVenueGroupMatches", tournament._neutralVenueGroupMatches);
    field("neutralVenueKnockoutMatches", tournament._neutralVenueKnockoutMatches);
}

void ReadFormat(const DefinitionReader& field, GroupTournamentDefinitionSO& tournament, const NationDefinitionSO*) {
    ReadEntries(field, tournament);
    field("groupCount", tournament._groupCount);
    field("generateGroupReturnLegs", tournament._generateGroupReturnLegs);
    field("neutralVenueMatches", tournament._neutralVenueMatches);
}

/// Goes through all files once for each kind of definition, so that a reference may point into any of them.
class WorldLoader {
public:
    // Stores a reference and no copy, so the reader must outlive the loader.
    explicit WorldLoader(const WorldFileReader& read) : _read(read) {}

    std::shared_ptr<TournamentDatabaseSO> Load() {
        ParseFiles();
        ForEachListed("nations", [&](const File&, const Entry& entry) { AddNation(Reader(entry)); });
        // Needs the nations of all files, because a file may name one that is listed in a later
        // file. Clubs and leagues take this nation as their default, so it must be known before
        // they are read.
        for (File& file : _files) Reader(Entry(file.json, file.path))("nation", file.nation);
        LoadClubs();
        LoadTournaments();
        return _database;
    }

private:
    // The parsed JSON stays here for the whole load, since each pass reads from it again.
    struct File {
        std::string path;
        Json json;
        const NationDefinitionSO* nation = nullptr;
    };

    void ParseFiles() {
        const Json json = ParseJson(_read(kIndexFile), kIndexFile);
        const Entry index(json, kIndexFile);
        index.Expect(json.contains("files"), "an object with a list of \"files\"");
        std::vector<std::string> paths;
        Reader(index)("files", paths);
        // Files keep the order of the index, and with it the order in which definitions are added.
        // The list does not grow after this method, so references to its elements stay valid.
        for (const auto& path : paths) _files.push_back({path, ParseJson(_read(path), path)});
    }

    void AddNation(const DefinitionReader& field) {
        NationDefinitionSO& nation = _database->AddNation();
        field("id", nation._nationId);
        field("name", nation._nationName);
        field("continent", nation._continent);
        field("flag", nation._flag);
        // Uses the entry itself and not just its value, so that LoadText can report an unreadable
        // file at the place that names it.
        field.With("firstNames", [&](const Entry& path) { nation._firstNamesFile = LoadText(path); });
        field.With("lastNames", [&](const Entry& path) { nation._lastNamesFile = LoadText(path); });
    }

    TextAsset LoadText(const Entry& entry) {
        std::string path;
        json_fields::Read(entry, path);
        // Creates an empty slot for a new path. A second nation that names the same path finds the
        // slot filled and shares the text without another read.
        TextAsset& text = _texts[path];
        try {
            if (!text) text = std::make_shared<std::string>(_read(path));
        } catch (const DataError&) {
            // Turns the read error into one about the entry that holds the path. Exceptions of
            // other types pass through unchanged.
            entry.Expect(false, "a file that can be read");
        }
        return text;
    }

    /// Adds them together at the end, since a lookup after an addition rebuilds the indexes.
    void LoadClubs() {
        std::vector<ClubDefinitionSO> clubs;
        ForEachListed("clubs", [&](const File& file, const Entry& entry) {
            // The club is filled in at once through back(), before another push_back can move the
            // elements.
            clubs.push_back({._nation = file.nation});
            ReadClub(Reader(entry), clubs.back());
        });
        for (auto& club : clubs) _database->AddClub(std::move(club));
    }

    /// Tournaments refer to one another, so all have their ids before any is filled in.
    void LoadTournaments() {
        std::vector<AnyFormat> tournaments;
        ForEachListed("tournaments", [&](const File&, const Entry& entry) {
            const DefinitionReader field = Reader(entry);
            // Optional, so that a missing key can be told from League, the first value of the
            // enum.
            std::optional<TournamentFormat> format;
            field("format", format);
            // The next line dereferences the optional, so it relies on a failed check not
            // returning here.
            entry.Expect(format.has_value(), "a tournament with a \"format\"");
            tournaments.push_back(AddTournament(*format));
            // The id goes in during this pass, which lets a tournament refer in the next one to
            // any other, even one listed after it.
            std::visit([&](auto* tournament) { field("id", tournament->_tournamentId); }, tournaments.back());
        });

        auto next = tournaments.begin();
        ForEachListed("tournaments", [&](const File& file, const Entry& entry) {
            const auto fill = [&](auto* tournament) {
                ReadCommonKeys(Reader(entry), *tournament);
                ReadFormat(Reader(entry), *tournament, file.nation);
            };
            // Pairs each entry with the object made for it by position alone. Both passes walk the
            // same unchanged files in the same order, so with 3 tournaments in the first file, the
            // first of the second file gets index 3. Skipping an entry in one pass and not in the
            // other would shift all that follow.
            std::visit(fill, *next++);
        });
    }

    AnyFormat AddTournament(TournamentFormat format) {
        switch (format) {
            case TournamentFormat::League: return &_database->AddTournament<LeagueTournamentDefinitionSO>();
            case TournamentFormat::Knockout: return &_database->AddTournament<KnockoutTournamentDefinitionSO>();
            case TournamentFormat::GroupKnockout:
                return &_database->AddTournament<GroupKnockoutTournamentDefinitionSO>();
            // Leaves the switch for the return below it, so every path returns a value. There is
            // no default case, which lets the compiler warn when a new format is not handled.
            case TournamentFormat::GroupsOnly: break;
        }
        return &_database->AddTournament<GroupTournamentDefinitionSO>();
    }

    /// Visits the elements of one of the three lists, file after file.
    template <class Visit>
    void ForEachListed(std::string_view key, Visit visit) const {
        // Hands over the file along with the entry, as clubs and tournaments take their default
        // nation from it.
        for (const File& file : _files) {
            Reader(Entry(file.json, file.path)).With(key, [&](const Entry& list) {
                DefinitionReader::ForEach(list, [&](const Entry& entry) { visit(file, entry); });
            });
        }
    }

    // Ties the entry to the database under construction, so references resolve against what the
    // earlier steps have added.
    DefinitionReader Reader(const Entry& entry) const { return {entry, *_database}; }

    const WorldFileReader& _read;
    // Only the pointer is const; the database behind it changes throughout the load, even through
    // const methods such as Reader. Load returns a shared copy, so the database outlives the
    // loader.
    const std::shared_ptr<TournamentDatabaseSO> _database = std::make_shared<TournamentDatabaseSO>();
    std::vector<File> _files;
    // Needed during the load only. The nations share ownership of their texts, which remain when
    // this map is gone.
    std::map<std::string, TextAsset> _texts;
};

}  // namespace

std::shared_ptr<TournamentDatabaseSO> LoadTournamentDatabase() {
    // The temporary reader made from this lambda lasts until the call has returned, which is long
    // enough for the reference the loader keeps.
    return LoadTournamentDatabase([](const std::string& path) { return Resources::Read(kWorldFolder + path); });
}

// Takes any source of files: the reader receives the index name and then the paths from the index,
// and returns the content of each.
std::shared_ptr<TournamentDatabaseSO> LoadTournamentDatabase(const WorldFileReader& read) {
    return WorldLoader(read).Load();
}

}  // namespace pitchmoor
