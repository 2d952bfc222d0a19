/*
 * Turns the exported C entries into calls on one game that lives in a static optional. JNI_OnLoad
 * keeps the host's table, the first dentistRendererInit builds the game from it, and the frame,
 * touch, key and background entries then pass on what the host reports. While there is no game,
 * those entries do nothing or answer 0, so the host may call them before the start or after
 * JNI_OnUnload.
 */
#include "jni/Entries.h"

#include <optional>

#include "Classes/frame/GameApplication.h"
#include "engine/Engine.h"
#include "engine/Runtime.h"
#include "engine/core/Notifications.h"
#include "engine/graphics/Renderer.h"

using namespace engine;

namespace {

constexpr int interfaceVersion = 0x00010004;

Platform platformOf(const JavaVM& machine) {
    return {
        .setting =
            [machine](const std::string& name) {
                // Null stands for a setting that isn't set, and std::string must not be built from
                // null.
                const char* value = machine.setting(machine.host, name.c_str());
                return std::string(value ? value : "");
            },
        .openUrl = [machine](const std::string& url) { machine.openUrl(machine.host, url.c_str()); },
        .log =
            [machine](Severity severity, const std::string& line) {
                machine.log(machine.host, severity == Severity::error, line.c_str());
            },
    };
}

struct Game {
    explicit Game(const JavaVM& machine) : runtime(platformOf(machine)) {}

    // Declared before the application, so that it is built first and destroyed last.
    Runtime runtime;
    GameApplication application;
};

JavaVM* virtualMachine = nullptr;
// Only `JNI_OnUnload` ends the game. When the process exits, the GL context and the host may already be gone.
std::optional<Game>& game = *new std::optional<Game>;

}  // namespace

int JNI_OnLoad(JavaVM* machine, void*) {
    virtualMachine = machine;
    return interfaceVersion;
}

void JNI_OnUnload(JavaVM*, void*) {
    game.reset();
    virtualMachine = nullptr;
}

void dentistRendererInit(JNIEnv*, HostRenderer*, int width, int height) {
    if (game) {
        renderer().contextReplaced();
        textures().reloadAll();
        notifications().post(contextRestored);
    } else if (virtualMachine) {
        // The game must exist before the resize below, which is ignored without one, and the
        // director has its frame size before the application launches.
        game.emplace(*virtualMachine);
        dentistSurfaceResized(width, height);
        game->application.finishLaunching();
    }
}

void dentistSurfaceResized(int width, int height) {
    if (game) director().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
}

double dentistFrame(double seconds) {
    if (!game) return 0;
    director().advance(seconds);
    if (director().hasEnded()) return 0;
    director().draw();
    return director().animationInterval();
}

void dentistTouches(DentistTouchPhase phase, const DentistTouch* touches, int count) {
    // A negative count would become a huge size in the span below.
    if (!game || count <= 0) return;
    std::vector<Touch> set;
    for (const DentistTouch& touch : std::span(touches, count)) {
        set.push_back({touch.id, director().viewport().toDesign({touch.x, touch.y})});
    }
    director().touch(static_cast<TouchPhase>(phase), std::move(set));
}

void dentistBackKey() {
    if (game) director().backKey();
}

void dentistEnterBackground() {
    if (game) game->application.enterBackground();
}

void dentistEnterForeground() {
    if (game) game->application.enterForeground();
}
