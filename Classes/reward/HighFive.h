#pragma once

#include "Classes/frame/Screen.h"

class HighFive : public Screen {
public:
    static engine::Ref<HighFive> create() { return engine::make<HighFive>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }
    bool init() override {
        addBackground(surgery);
        return true;
    }
};
