// Plays a short career, and leaves its files in FOLDER/<fuzzer>/ as the fuzzers' first inputs.

#include <filesystem>
#include <fstream>

#include "career/save/career_snapshot.h"
#include "engine/io/files.h"
#include "engine/io/packed_fields.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "fuzz/fuzzed_game.h"

int main(int argc, char** argv) {
    using namespace pitchmoor;
    if (argc != 2) {
        std::fputs("Usage: write_seeds FOLDER\n", stderr);
        return 1;
    }
    const auto write = [&](const char* fuzzer, const std::string& name, const std::string& content) {
        const auto folder = std::filesystem::path(argv[1]) / fuzzer;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << content;
    };

    FuzzedGame game;
    game.StartCareer();
    // At the first match, in the winter window, just before the rollover, and after it.
    for (const int week : {1, 9, 21, 99}) {
        game.PlayUntilWeek(week);
        write("save_content", std::to_string(week), Pack(CaptureCareer()));
    }
    game.BrowseStore();
    game.Saves().SaveData(/*showNotification=*/false);
    write("save_file", "career", Files::Read(FuzzedGame::kSaveFile).value());
    write("save_file", "preview", Files::Read("preview0.pm").value());
    write("preferences", "played", Files::Read(Preferences::kFileName).value());
    write("store_layout", "shipped", Resources::Read("store/layout.json"));
}
