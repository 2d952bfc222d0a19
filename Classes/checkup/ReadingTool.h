#pragma once

#include <initializer_list>

#include "Classes/checkup/CheckupTool.h"

/// A tool that is carried to a marker on the patient, where it takes a timed reading once the finger lifts.
/// Let go anywhere else, it just flies home.
class ReadingTool : public CheckupTool {
public:
    void release() final;

protected:
    /// The design x beyond which a carried tool has left the column.
    static constexpr float columnEdge = 200;

    using CheckupTool::CheckupTool;

    /// The method that starts the reading.
    virtual engine::Method reading() = 0;

    /// On the patient, so it is tested unzoomed wherever it is drawn.
    engine::Sprite* addMarker(int zOrder, const std::string& image = "indicat.png");
    void showPulsing(engine::Sprite& marker, engine::Vec2 designPoint) const;
    /// The tool has met its marker, and snaps into place.
    void dropAt(engine::Vec2 designPoint);

    /// A gauge or dial. It grows in at its first reading; after that it only fades in and out.
    engine::Sprite* addInstrument(const std::string& image) const;
    void showInstruments(std::initializer_list<engine::Sprite*> instruments) const;
    void hideInstruments(std::initializer_list<engine::Sprite*> instruments, float growSeconds) const;

    /// Keeps random expressions away and loops the sound, until `finishReading`.
    void beginReading(const char* sound) const;

    struct Finish {
        int& doneFlag;
        const char* particles;
        engine::Vec2 particlesPoint;
        float resetDelay;
    };
    void finishReading(const Finish& finish) const;

private:
    engine::Action markerPulse() const { return throb(0.5f); }
    void parkMarkers() const;

    std::vector<engine::Sprite*> markers;
};
