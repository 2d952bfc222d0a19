#pragma once

#include "Classes/frame/Screen.h"

class face1_careview : public Screen {
public:
    static engine::Ref<face1_careview> create() { return engine::make<face1_careview>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }
    bool init() override {
        addBackground(surgery);
        return true;
    }
};
