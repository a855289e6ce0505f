#pragma once

#include <string>
#include <utility>

#include <fmt/core.h>

#include "world/reference/definitions_fwd.h"

namespace pitchmoor {

/// Collects validation messages, each of which begins with the name of its owner.
class Findings {
public:
    explicit Findings(std::string owner, ValidationMessages earlier = {})
        : _owner(std::move(owner)), _messages(std::move(earlier)) {}

    template <class... Args>
    void If(bool wrong, fmt::format_string<Args...> format, Args&&... args) {
        if (wrong) _messages.push_back(_owner + ": " + fmt::vformat(format, fmt::make_format_args(args...)));
    }
    /// Takes messages that already name their owner.
    void Append(const ValidationMessages& messages) {
        _messages.insert(_messages.end(), messages.begin(), messages.end());
    }
    template <class Rules>
    void CheckRules(const Rules& rules) {
        for (const auto& rule : rules) Append(rule.ValidateRule(_owner));
    }

    ValidationMessages Take() { return std::move(_messages); }

private:
    std::string _owner;
    ValidationMessages _messages;
};

}  // namespace pitchmoor
