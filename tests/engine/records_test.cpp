/*
 * Runs records through JSON text and packed bytes and checks what survives, what is refused and
 * how the error reads. One Fields method per record serves both formats: FromText and FromBytes
 * fill a default-made record through it, and WriteJson and Pack go the other way. Bad input has to
 * end in a DataError whose message tells where the fault lies. The last tests take compressed
 * frames and a SHA-256 digest on their own.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/io/compression.h"
#include "engine/io/json_fields.h"
#include "engine/io/packed_fields.h"
#include "engine/io/sha256.h"
#include "support/engine_test.h"

namespace pitchmoor {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Foot { Left, Right };

// The parameter only carries the type, so its value is never read. These names are the ones JSON
// uses, and the error for an unknown name lists them.
constexpr auto EnumNames(Foot) {
    return std::to_array<EnumName<Foot>>({{Foot::Left, "Left"}, {Foot::Right, "Right"}});
}

struct Member {
    std::string name;
    // The default is not zero, so a test can tell a field that was left alone from one that was
    // overwritten with zero.
    int age = 17;
    float form = 0;
    Foot foot = Foot::Right;

    template <class Archive>
    void Fields(Archive& field) {
        // Packed data uses these names as they stand, while JSON text has them without the leading
        // underscore: "_name" here is "name" in kSquad.
        field("_name", name);
        field("_age", age);
        field("_form", form);
        field("_foot", foot);
    }
};

struct Squad {
    std::vector<Member> members;
    std::unique_ptr<Member> captain;
    // Starts with a value so that the null in kSquad has to clear it; if null were skipped, 5
    // would be written back and the round trip would fail.
    std::optional<std::int64_t> budget = 5;
    std::map<int, std::vector<bool>> results;
    std::map<Foot, std::set<std::string>> takers;
    Vec2 spot{0, 0};
    Color kit;
    Curve growth;

    template <class Archive>
    void Fields(Archive& field) {
        field("members", members);
        field("captain", captain);
        field("budget", budget);
        field("results", results);
        field("takers", takers);
        field("spot", spot);
        field("kit", kit);
        field("growth", growth);
    }
};

constexpr std::string_view kSquad = R"({
    "members": [{"name": "Zoë", "age": -3, "form": 0.25, "foot": "Left"}],
    "captain": {"name": "", "age": 30, "form": 2, "foot": "Right"},
    "budget": null, "results": {"-7": [true, false]}, "takers": {"Left": ["a", "b"]},
    "spot": [1.5, -2], "kit": "#10203040", "growth": [[0, 1], [2, 3]]})";

template <class T>
T FromText(std::string_view text) {
    // Absent fields keep what the default constructor gave them, because reading only writes into
    // this record.
    T record;
    ReadJson(ParseJson(text, "squad.json"), record, "squad.json");
    return record;
}

template <class T>
T FromBytes(std::string_view bytes) {
    T record;
    Unpack(bytes, record);
    return record;
}

// Packs any JSON without going through Fields, so tests can build data of the wrong shape. Names
// are not translated, so callers write the underscore themselves.
std::string AsPacked(std::string_view json) {
    const auto bytes = Json::to_msgpack(Json::parse(json));
    return {bytes.begin(), bytes.end()};
}

using RecordsTest = EngineTest;

TEST_F(RecordsTest, EveryKindOfFieldSurvivesBothFormats) {
    // Reads from the inside out: text to record, packed, compressed, then all the way back.
    const auto squad = FromBytes<Squad>(Decompress(Compress(Pack(FromText<Squad>(kSquad)))));
    EXPECT_EQ(WriteJson(squad), Json::parse(kSquad));
}

TEST_F(RecordsTest, UnknownFieldsAreSkippedAndAbsentOnesKeepTheirDefaults) {
    // The unknown "hat" holds a nested value and precedes the name, so the packed name is right
    // only if the whole value was stepped over. A null age counts as absent, and an enum may be
    // given by its number.
    for (const Member& member : {FromText<Member>(R"({"foot": 0, "hat": [{}], "name": "Ada", "age": null})"),
                                 FromBytes<Member>(AsPacked(R"({"_foot": 0, "_hat": [{}], "_name": "Ada"})"))}) {
        EXPECT_EQ(member.name, "Ada");
        EXPECT_EQ(member.age, 17);
        EXPECT_EQ(member.foot, Foot::Left);
    }
}

TEST_F(RecordsTest, BadJsonNamesTheFileAndTheEntry) {
    // List positions count from zero, so the second member is members[1]. 3000000000 is too large
    // for an int, 18446744073709551615 for a signed 64-bit integer, and 1e60 for a float though
    // not for a double.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"members": [{}, {"age": "x"}]})", R"(squad.json: members[1].age should be a whole number, not "x".)"},
        {R"({"captain": {"age": 1.5}})", "captain.age should be a whole number"},
        {R"({"captain": {"age": 3000000000}})", "captain.age should be from"},
        {R"({"budget": 18446744073709551615})", "budget should be from"},
        {R"({"captain": {"form": 1e60}})", "captain.form should be a smaller number"},
        {R"({"captain": {"foot": "Both"}})", "one of Left, Right"},
        {R"({"results": {"first": []}})", "results.first should be a whole number"},
        {R"({"spot": [1]})", "spot should be a list of 2"},
        {R"({"kit": "red"})", "kit should be a colour"},
        {"{\n\"budget\": ", "squad.json: parse error at line 2"},
        {std::string(100'000, '['), "squad.json: nested deeper"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromText<Squad>(text); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(RecordsTest, BadPackedDataIsRefused) {
    // The s suffix keeps zero bytes that lie inside a literal; a plain literal would be cut at the
    // first one.
    const std::pair<std::string, const char*> cases[] = {
        {AsPacked(R"({"captain": {"_age": "x"}})"), "captain: _age: expected a whole number"},
        {AsPacked(R"({"captain": {"_age": 3000000000}})"), "that fits"},
        {AsPacked(R"({"captain": {"_foot": 9}})"), "a known value"},
        {AsPacked(R"({"members": {}})"), "a list"},
        {"\x81\xa4spot\x92\x00\xca\x7f\xc0\x00\x00"s, "a finite number"},
        {"\xdd\xff\xff\xff\xff", "damaged"},
        {std::string(100'000, '\x91'), "damaged"},
        {"\x80\x80", "damaged"},
        {"", "damaged"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_THAT([&] { FromBytes<Squad>(bytes); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST_F(RecordsTest, NothingIsPackedThatCouldNotBeReadBack) {
    // NaN is stored as 0 and logs one error, whereas an enum value without a name makes Pack
    // throw.
    EXPECT_EQ(FromBytes<Member>(Pack(Member{.form = NAN})).form, 0);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_THROW(Pack(Member{.foot = static_cast<Foot>(9)}), DataError);
}

TEST(CompressionTest, ACutOrChangedFrameNeverGivesOtherBytes) {
    const std::string frame = Compress(kSquad);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        // Covers every proper prefix, from the empty string to one byte short.
        EXPECT_THROW(Decompress(frame.substr(0, i)), DataError) << i;
        std::string changed = frame;
        // Flips a single bit. The frame may still decode, but then only to the same text.
        changed[i] ^= 0x04;
        try {
            EXPECT_EQ(Decompress(changed), kSquad) << i;
        } catch (const DataError&) {
        }
    }
    // The second argument limits the size of the output, so one byte less than the text needs is
    // refused.
    EXPECT_THROW(Decompress(frame, kSquad.size() - 1), DataError);
}

TEST(Sha256Test, MatchesTheStandardsExample) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace pitchmoor
