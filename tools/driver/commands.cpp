/*
 * Turns one line of text into calls on the Driver, and the outcome into one line of JSON.
 * RunCommand takes the first word, finds its handler in kCommands and hands over the rest of the
 * line as Arguments, which the handler uses up from left to right. A handler adds its fields to an
 * answer that already says ok, and reports failure by throwing. What lasts from one command to the
 * next is held by the driver and the game, not here.
 */
#include "driver/commands.h"

#include <map>

#include <nlohmann/json.hpp>

#include "career/game_manager.h"
#include "career/time_controller.h"
#include "driver/bot.h"
#include "driver/creation_bot.h"
#include "driver/driver.h"
#include "driver/moment_trial.h"
#include "engine/text/localization.h"
#include "engine/text/strings.h"
#include "world/competition_kinds.h"

namespace pitchmoor {
namespace {

using Json = nlohmann::ordered_json;

/// What follows a command's name.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(text) {}

    /// Empty at the end of the line.
    std::string Word() {
        // On a blank rest the search gives npos, so everything is erased and the word comes out
        // empty, which callers use as the end of the line.
        _rest.erase(0, _rest.find_first_not_of(' '));
        std::string word = _rest.substr(0, _rest.find(' '));
        // Removes the word and a single space after it. Further spaces stay in Rest: "type  hi"
        // with two spaces leaves " hi", which matters to a command that uses the text untrimmed.
        _rest.erase(0, word.size() + 1);
        return word;
    }
    double Number() {
        const std::string word = Word();
        constexpr double kLargest = 1e7;
        const auto number = ParseDouble(word);
        // The limit holds for both signs, and a number within it can be floored to an int without
        // overflow.
        if (!number || std::abs(*number) > kLargest)
            throw DriverError(fmt::format("Expected a number, not '{}'.", word));
        return *number;
    }
    /// Takes the next word only when it is a number.
    std::optional<double> NumberIfAny() {
        // Saves the whole rest, so that a word which is no number can be read again: in "lag
        // still" the lag keeps its default and "still" is then taken as a flag. The limit of
        // Number does not apply here.
        const std::string before = _rest;
        const std::string word = Word();
        const auto number = ParseDouble(word);
        if (!number) _rest = before;
        return number;
    }
    Vec2 Point() {
        // A statement of its own makes sure that x is read before y.
        const double x = Number();
        return {x, Number()};
    }
    const std::string& Rest() const { return _rest; }

private:
    std::string _rest;
};

void See(Driver& driver, Arguments&, Json& answer) {
    answer["screen"] = driver.GetScreen();
    // An ordered_json object keeps its members in a vector, so adding another key to the answer
    // while this reference is in use would leave it dangling.
    Json& widgets = answer["widgets"] = Json::array();
    for (const auto& [name, text, rect, tappable, cut] : driver.See()) {
        const Json bounds{RoundHalfEven(rect.x), RoundHalfEven(rect.y), RoundHalfEven(rect.width),
                          RoundHalfEven(rect.height)};
        // The JSON library makes an object of a list whose elements are all pairs starting with a
        // string. The bounds, four plain numbers, become an array: x, y, width, height.
        widgets.push_back({{"name", name}, {"text", text}, {"rect", bounds}, {"tappable", tappable}, {"cut", cut}});
    }
}

void Drag(Driver& driver, Arguments& arguments, Json&) {
    // Read before the call, because C++ leaves open which argument of a call is evaluated first,
    // and the two points could swap.
    const Vec2 from = arguments.Point();
    driver.Drag(from, arguments.Point());
}

void State(Driver&, Arguments&, Json& answer) {
    GameManager& career = *GameManager::Instance;
    const TimeController& clock = *TimeController::Instance;
    answer["career"] = career.IsCareerRunning();
    answer["season"] = clock.GetSeason();
    answer["week"] = clock.GetWeek();
    answer["slot"] = static_cast<int>(clock.GetCurrentSlot());
    answer["money"] = career.GetBalance().GetBalance(BalanceType::Money);
    answer["gems"] = career.GetBalance().GetBalance(BalanceType::Gem);
    // Set first, so that the key is present, as null, when there is no player.
    answer["player"] = nullptr;
    if (const Player* player = career.GetMyPlayer()) {
        answer["player"] = {{"name", player->GetFullName()},
                            {"age", player->GetAge()},
                            {"overall", player->GetPlayerStats().GetAverageRating()},
                            {"clubId", player->GetCurrentClubID()}};
    }
    answer["errors"] = Log::ErrorCount();
    answer["missingTerms"] = Localization::GetMissingTerms();
}

/// As long as a person takes from seeing to acting.
constexpr double kDefaultLagSeconds = 0.25;

Json ToJson(const MomentCounts& moments) {
    return {{"goal", moments.goal}, {"assist", moments.assist}, {"save", moments.save}, {"lost", moments.lost}};
}

// Takes three numbers, then flags until the line ends. The whole line is checked before the trial
// runs, so a mistyped flag costs no playing time.
void Moments(Driver& driver, Arguments& arguments, Json& answer) {
    MomentTrial trial;
    trial.count = FloorToInt(arguments.Number());
    trial.attributes = FloorToInt(arguments.Number());
    trial.opposition = FloorToInt(arguments.Number());
    for (std::string word = arguments.Word(); !word.empty(); word = arguments.Word()) {
        if (word == "lag") {
            // Checked on the spot, so 'human' has to stand before 'lag' on the line. For 'keys'
            // the order is free, since that check waits until all words are read.
            if (!trial.skill.human) throw DriverError("'lag' goes with 'human'.");
            trial.skill.lagSeconds = kDefaultLagSeconds;
            if (const std::optional<double> seconds = arguments.NumberIfAny()) trial.skill.lagSeconds = *seconds;
            // Written as a negation so that NaN, which fails every comparison, is refused too.
            if (!(trial.skill.lagSeconds >= 0)) throw DriverError("A lag cannot be less than 0 seconds.");
            continue;
        }
        bool* flag = word == "penalty"    ? &trial.penalties
                     : word == "advanced" ? &trial.advanced
                     : word == "still"    ? &trial.standsStill
                     : word == "human"    ? &trial.skill.human
                     : word == "keys"     ? &trial.skill.keys
                                          : nullptr;
        if (!flag) throw DriverError("Expected 'penalty', 'advanced', 'still', 'human', 'lag' or 'keys'.");
        *flag = true;
    }
    if (trial.skill.keys && !trial.skill.human) throw DriverError("'keys' goes with 'human'.");

    const MomentTrial::Result result = trial.Run(driver);
    answer["moments"] = ToJson(result.moments);
    answer["longestSeconds"] = result.longestSeconds;
    answer["throughTheFrame"] = result.throughTheFrame;
    // The names are matched to the results by position, so they must follow the order in which the
    // trial fills its situations.
    answer["situations"] = {{"left", ToJson(result.situations[0])},
                            {"right", ToJson(result.situations[1])},
                            {"centre", ToJson(result.situations[2])},
                            {"penalty", ToJson(result.situations[3])}};
    answer["hiddenFrames"] = result.hiddenFrames;
    answer["hiddenStarts"] = result.hiddenStarts;
    // The key appears only in a trial that stands still, and is null if there is no time to
    // report. Both branches are wrapped in Json because the conditional operator needs a common
    // type.
    if (trial.standsStill) answer["reachSeconds"] = result.reachSeconds ? Json(*result.reachSeconds) : Json(nullptr);
}

void Autoplay(Driver& driver, Arguments& arguments, Json& answer) {
    const int seasons = FloorToInt(arguments.Number());
    const std::string mode = arguments.Word();
    if (mode != "simulate" && mode != "play") throw DriverError("Expected 'simulate' or 'play'.");

    // Whatever follows the mode goes on as one string, so it may contain spaces.
    const Bot::Report report = Bot(driver, mode == "play").PlaySeasons(seasons, Trim(arguments.Rest()));
    answer["seasons"] = report.seasons;
    answer["retired"] = report.retired;
    answer["matches"] = report.matches;
    answer["prizes"] = Json::object();
    // Lists prizes he did not win as 0, so that the answer has the same keys after any run.
    for (const auto& [prize, name] : EnumNames(PersonalPrize{})) {
        if (prize != PersonalPrize::None)
            answer["prizes"][std::string(name)] = report.prizes.contains(prize) ? report.prizes.at(prize) : 0;
    }
    answer["peakOverall"] = report.peakOverall;
    answer["moments"] = ToJson(report.moments);
    answer["stepMs"] = {
        {"p50", report.stepMs.Percentile(50)}, {"p99", report.stepMs.Percentile(99)}, {"max", report.stepMs.GetMax()}};
}

// Lambdas without captures convert to plain function pointers, which lets them share the table
// with the named handlers. "tap" and "shot" trim their argument but may have spaces inside it;
// "type" passes the text on exactly as it stands.
const std::map<std::string, void (*)(Driver&, Arguments&, Json&)> kCommands = {
    {"wait", [](Driver& driver, Arguments& arguments, Json&) { driver.Wait(arguments.Number()); }},
    {"see", See},
    {"tap", [](Driver& driver, Arguments& arguments, Json&) { driver.Tap(Trim(arguments.Rest())); }},
    {"drag", Drag},
    {"type", [](Driver& driver, Arguments& arguments, Json&) { driver.Type(arguments.Rest()); }},
    {"key", [](Driver& driver, Arguments& arguments, Json&) { driver.Key(arguments.Word()); }},
    {"stick", [](Driver& driver, Arguments& arguments, Json&) { driver.Stick(arguments.Point()); }},
    {"shot", [](Driver& driver, Arguments& arguments, Json&) { driver.Shot(Trim(arguments.Rest())); }},
    {"state", State},
    {"new", [](Driver& driver, Arguments&, Json&) { CreateCareer(driver); }},
    {"continue", [](Driver& driver, Arguments&, Json&) { ContinueCareer(driver); }},
    {"autoplay", Autoplay},
    {"moments", Moments},
};

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        // Drops carriage returns, so lines that end in CRLF work; otherwise the last word would
        // carry one.
        Arguments arguments(ReplaceAll(line, "\r", ""));
        const std::string name = arguments.Word();
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw DriverError(fmt::format("Unknown command '{}'.", name));
        command->second(driver, arguments, answer);
    } catch (const std::runtime_error& failure) {
        // Replaces the answer as a whole, so fields written before the failure are not sent.
        // DriverError arrives here as a std::runtime_error; exceptions of other kinds pass through
        // to the caller.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // An indent of -1 keeps the JSON on one line. Invalid UTF-8, such as broken bytes echoed from
    // an unknown command, is replaced instead of making dump throw, which would happen outside the
    // try block.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace pitchmoor
