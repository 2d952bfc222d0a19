#pragma once

// All that the game library exports. Every entry but the first must be called on the GL context's thread.

extern "C" {

struct JNIEnv;
struct HostRenderer;

/// The host's side of the bargain. It must outlive the library's use of it.
struct JavaVM {
    void* host;
    /// The value of "assets", "promo-host", "ad-id", "seed" or "sound"; null for one that isn't set.
    const char* (*setting)(void* host, const char* name);
    void (*openUrl)(void* host, const char* url);
    void (*log)(void* host, bool isError, const char* line);
};

enum DentistTouchPhase { dentistTouchBegan, dentistTouchMoved, dentistTouchEnded, dentistTouchCancelled };

/// A finger, in pixels from the surface's top left.
struct DentistTouch {
    int id;
    float x;
    float y;
};

#pragma GCC visibility push(default)

/// Keeps the virtual machine, and answers with the interface version, 1.4.
int JNI_OnLoad(JavaVM* machine, void* reserved);
/// Frees the game, while its GL context is still current.
void JNI_OnUnload(JavaVM* machine, void* reserved);

/// The first call starts the game. Each later one says that the GL context is a new one.
void dentistRendererInit(JNIEnv* environment, HostRenderer* renderer, int width, int height);
void dentistSurfaceResized(int width, int height);
/// Plays and draws one frame, `seconds` after the last. Answers with the seconds it wants between frames, or
/// with 0 once the game has ended.
double dentistFrame(double seconds);
void dentistTouches(DentistTouchPhase phase, const DentistTouch* touches, int count);
void dentistBackKey();
void dentistEnterBackground();
void dentistEnterForeground();

#pragma GCC visibility pop
}
