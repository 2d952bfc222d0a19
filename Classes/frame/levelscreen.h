#pragma once

#include "Classes/frame/Screen.h"

class levelscreen : public Screen {
public:
    static engine::Ref<levelscreen> create() { return engine::make<levelscreen>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }
    bool init() override {
        addBackground(street);
        return true;
    }
};
