#pragma once

namespace pitchmoor {

/// Covers the game while something loads. It is found in the scene even while hidden.
class ILoadingDisplay {
public:
    virtual void SetShown(bool shown) = 0;
    virtual void SetPercentage(int percentage) = 0;

protected:
    ~ILoadingDisplay() = default;
};

}  // namespace pitchmoor
