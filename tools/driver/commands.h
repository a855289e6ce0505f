#pragma once

#include <string>

namespace pitchmoor {

class Driver;

/// Carries out one line of the driver's language, as docs/driver.md gives it, and answers with one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace pitchmoor
