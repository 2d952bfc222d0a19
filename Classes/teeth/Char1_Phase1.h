#pragma once

#include "Classes/frame/Screen.h"

class Char1_Phase1 : public Screen {
public:
    static engine::Ref<Char1_Phase1> create() { return engine::make<Char1_Phase1>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }
    bool init() override {
        addBackground(surgery);
        return true;
    }
};
