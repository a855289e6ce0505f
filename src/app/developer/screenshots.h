#pragma once

#include <string>

#include "engine/core/component.h"

namespace pitchmoor {

/// While its key is held, writes a picture of every frame into the data folder, named after the screen and the second.
class Screenshotter : public Component {
public:
    Screenshotter(Node& node, std::string screenshotKey) : Component(node), _screenshotKey(std::move(screenshotKey)) {}

private:
    void Update() override;

    std::string _screenshotKey;
};

/// Sets the frame rate. For a developer it also writes a numbered picture at each press of P.
class AppSettings : public Component {
public:
    AppSettings(Node& node, bool takesScreenshots) : Component(node) { SetEnabled(takesScreenshots); }

private:
    void OnCreate() override;
    void Update() override;

    int _index = 0;
};

}  // namespace pitchmoor
