#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace pitchmoor {

/// An empty data folder that is removed afterwards, and engine options that use it: the built assets, a fixed seed,
/// a virtual clock from 2026-01-05 12:00 and a log that is kept here.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    EngineOptions options;
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    std::string _folder;
};

}  // namespace pitchmoor
