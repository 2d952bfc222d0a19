#pragma once

#include "Classes/frame/Screen.h"

class Design : public Screen {
public:
    static engine::Ref<Design> create() { return engine::make<Design>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }
    bool init() override {
        addBackground(surgery);
        return true;
    }
};
