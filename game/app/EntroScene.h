#pragma once

#include "engine/scene/Layer.h"
#include "game/host/VideoPlayer.h"

namespace engine {
class Scene;
}

// True once the intro has handed over to the root scene.
extern bool g_EntroFinish;

// The intro: the logo for 1.5 s, the intro video once per install, then the root scene.
class EntroScene : public engine::Layer {
public:
    static engine::Scene* scene();
    static EntroScene* create();

    EntroScene();
    ~EntroScene() override;

    void finish();
    void StartVideo();
    void VideoPlayerCallback(engine::Ref* sender, VideoPlayer::EventType event);
    void scheduleVideo(float dt);
    void EntroGame();
};
