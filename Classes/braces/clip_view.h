#pragma once

#include "Classes/frame/Screen.h"

class clip_view : public Screen {
public:
    static engine::Ref<clip_view> create() { return engine::make<clip_view>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }
    bool init() override {
        addBackground(surgery);
        return true;
    }
};
