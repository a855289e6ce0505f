#pragma once

#include <any>

namespace pitchmoor {

/// What `Navigation::OpenMenu` hands to a screen. It is empty when the screen is opened without data, as Back does.
using ScreenData = std::any;

/// A screen that fills itself from the model at every opening.
class ISettable {
public:
    virtual ~ISettable() = default;

    /// Test the data's type with `std::any_cast<T>(&data)`.
    virtual void SetData(const ScreenData& data) = 0;
};

}  // namespace pitchmoor
