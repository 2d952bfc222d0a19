#pragma once

// Everything a screen needs.

#include "engine/audio/Audio.h"
#include "engine/core/Chance.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
