// One frame of a full window: a background picture, a dimming layer and fifty turned sprites.
#include "engine/assets/Image.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Color4B.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

Texture2D* gradient(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y);
            p[2] = 128;
            p[3] = 255;
        }
    }
    Texture2D* texture = new Texture2D();
    texture->initWithImage(image);
    texture->autorelease();
    return texture;
}

void fullWindowFrame(benchmark::State& state)
{
    Director::getInstance()->setWinSize(Size(960, 640));
    Scene* scene = Scene::create();
    scene->retain();
    Sprite* background = Sprite::createWithTexture(gradient(960, 640));
    background->setAnchorPoint(Point(0, 0));
    scene->addChild(background);
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 96), 960, 640));
    Texture2D* icon = gradient(64, 64);
    for (int i = 0; i < 50; ++i) {
        Sprite* sprite = Sprite::createWithTexture(icon);
        sprite->setPosition(static_cast<float>(40 + (i % 10) * 90), static_cast<float>(60 + (i / 10) * 110));
        sprite->setRotation(static_cast<float>(i * 7));
        scene->addChild(sprite);
    }
    Renderer renderer(960, 640);
    for (auto _ : state) {
        renderer.drawScene(scene);
        benchmark::DoNotOptimize(renderer.canvas().image().getData().data());
    }
    scene->release();
    AutoreleasePool::getInstance()->clear();
}

} // namespace

BENCHMARK(fullWindowFrame)->Unit(benchmark::kMillisecond);

namespace {

// A counter label updated every frame, as score and timer labels are.
void labelUpdate(benchmark::State& state)
{
    LabelTTF* label = LabelTTF::create("0", "Arial", 24);
    label->retain();
    label->enableStroke(Color3B(0, 0, 0), 2);
    int value = 0;
    for (auto _ : state) {
        label->setString("Score " + std::to_string(++value) + " 分");
        benchmark::DoNotOptimize(label->getContentSize());
    }
    label->release();
    AutoreleasePool::getInstance()->clear();
}

} // namespace

BENCHMARK(labelUpdate)->Unit(benchmark::kMicrosecond);
