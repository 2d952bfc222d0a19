#pragma once

#include "Classes/frame/Screen.h"

class HelloWorld : public Screen {
public:
    static engine::Ref<HelloWorld> create() { return engine::make<HelloWorld>(); }
    static engine::Ref<engine::Scene> scene() { return engine::Scene::with(create()); }
    bool init() override {
        addBackground(street);
        return true;
    }
};
