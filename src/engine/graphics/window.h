#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/input_event.h"

union SDL_Event;
struct SDL_Window;

namespace pitchmoor {

/// The system's window and its input.
class Window {
public:
    /// Throws `DataError` when there is no display.
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window& GetHandle() const { return *_window; }
    PixelSize GetPixelSize() const;
    void SetIcon(const Bitmap& icon);
    /// Shows a frame that was drawn without the graphics card.
    void Show(const Bitmap& frame);

    std::vector<InputEvent> PollEvents();
    void SetTextInput(bool enabled);

private:
    std::optional<InputEvent> Translate(const SDL_Event& event);
    InputEvent MouseEvent(InputEvent::Type type, int x, int y) const;
    InputEvent FingerEvent(InputEvent::Type type, const SDL_Event& event);
    Vec2 ToCanvas(Vec2 fractionOfWindow) const;

    SDL_Window* _window = nullptr;
    /// The system's id for each finger that is down; its place here, plus one, is its pointer.
    std::vector<std::optional<std::int64_t>> _fingers;
};

}  // namespace pitchmoor
