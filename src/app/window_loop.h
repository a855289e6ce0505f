#pragma once

namespace pitchmoor {

class Display;
class Game;

/// Plays the game in a window, in real time, until the window is closed.
void RunInWindow(Game& game, Display& window);

}  // namespace pitchmoor
