#pragma once

namespace pitchmoor {

class Driver;

/// Creates a career by taps, with the choices that cost nothing, and waits for its first stop.
void CreateCareer(Driver& driver);

}  // namespace pitchmoor
