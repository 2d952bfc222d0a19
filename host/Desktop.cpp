/*
 * Drives the game from one loop: take in events, close the frame's touches, run a frame, present
 * it and sleep until the next is due. Mouse, Ctrl key and touch screen all become contacts in
 * `fingers`, whose sink calls the game's touch entry. The last mouse position is kept in `mouse`,
 * since the second finger of a pinch is placed relative to it. The event handlers set `closed` and
 * `minimised`, which end the loop or make it block until an event comes.
 */
#include "host/Desktop.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// No touch screen numbers its fingers like these.
constexpr std::int64_t mouseKey = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t pinchKey = mouseKey + 1;

}  // namespace

Desktop::Desktop(const GameLibrary& game, GlWindow& window, HostServices& services)
    : game(game),
      window(window),
      services(services),
      fingers([&game](DentistTouchPhase phase, std::span<const DentistTouch> touches) {
          game.touches(phase, touches.data(), static_cast<int>(touches.size()));
      }),
      mouse{mouseKey} {
    game.load(services.machine(), nullptr);
    game.rendererInit(nullptr, nullptr, window.pixels().width, window.pixels().height);
}

void Desktop::run() {
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    bool shown = false;
    while (true) {
        SDL_Event event;
        while (!closed && (minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) handle(event);
        if (closed) return;
        // Pending moves must go out before the frame that is to react to them.
        fingers.endFrame();

        const Clock::time_point now = Clock::now();
        const Seconds interval(game.frame(Seconds(now - last).count()));
        // An interval of zero is the game's way to end, and that last frame is not presented.
        if (interval == Seconds::zero()) return;
        last = now;
        window.present();
        if (!std::exchange(shown, true)) services.log(false, "first frame shown");

        // Where the display sets the pace there is nothing left to sleep; a late frame is not made up for.
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
        // With an interval of 16 ms and a frame that took 5, this sleeps for 11; after one that
        // took 40 it returns at once.
        std::this_thread::sleep_until(due);
    }
}

void Desktop::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed = true;
        break;
    case SDL_WINDOWEVENT:
        return handleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return handleMouseButton(event.button);
    case SDL_MOUSEMOTION:
        return moveMouse(event.motion.x, event.motion.y);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return handleFinger(event.tfinger);
    default:
        break;
    }
}

void Desktop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The event itself carries window units, but the game is given pixels, as in
        // `rendererInit`.
        return game.surfaceResized(window.pixels().width, window.pixels().height);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may go to another window once the focus is gone, which would leave a finger
        // down.
        return fingers.cancel();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        return setMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        return setMinimised(false);
    default:
        break;
    }
}

void Desktop::setMinimised(bool isMinimised) {
    // Several window events can report the same change, and the game must hear of it once.
    if (minimised == isMinimised) return;
    minimised = isMinimised;
    // The game gets the cancelled touches before it is told of the background.
    fingers.cancel();
    minimised ? game.enterBackground() : game.enterForeground();
}

void Desktop::handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const bool pressed = event.state == SDL_PRESSED;
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_ESCAPE && pressed) game.backKey();
    // Ctrl adds or removes the second finger only while the mouse button holds the first one down.
    if ((key == SDLK_LCTRL || key == SDLK_RCTRL) && fingers.isDown(mouseKey)) {
        pressed ? fingers.press({pinchFinger()}) : fingers.lift({pinchKey});
    }
}

void Desktop::moveMouse(int x, int y) {
    // Mouse events count in window units: with 1600 pixels across 800 units, an x of 100 becomes
    // 200.
    const float pixelsPerUnit =
        static_cast<float>(window.pixels().width) / static_cast<float>(window.units().width);
    mouse = {mouseKey, static_cast<float>(x) * pixelsPerUnit, static_cast<float>(y) * pixelsPerUnit};
    fingers.move(mouse);
}

// It stays where it lands, so moving the mouse away from it spreads the two.
Fingers::Contact Desktop::pinchFinger() const {
    // The gap is a sixteenth of the width of the largest 3:4 area that fits: in 1600 by 1200
    // pixels that area is 900 wide, and the finger lands 56.25 to the left.
    const PixelSize size = window.pixels();
    return {pinchKey, mouse.x - static_cast<float>(std::min(size.width, size.height * 3 / 4)) / 16, mouse.y};
}

void Desktop::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    // The press or release then happens where the button event says, even if no motion event came
    // before it.
    moveMouse(event.x, event.y);
    if (event.state == SDL_RELEASED) {
        fingers.lift({mouseKey, pinchKey});
    } else if (SDL_GetModState() & KMOD_CTRL) {
        fingers.press({mouse, pinchFinger()});
    } else {
        fingers.press({mouse});
    }
}

void Desktop::handleFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad's fingers already move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    const PixelSize size = window.pixels();
    const Fingers::Contact contact{event.fingerId, event.x * static_cast<float>(size.width),
                                   event.y * static_cast<float>(size.height)};
    if (event.type == SDL_FINGERDOWN) return fingers.press({contact});
    // A lift carries no position of its own, so the last one is stored first.
    fingers.move(contact);
    if (event.type == SDL_FINGERUP) fingers.lift({contact.key});
}
