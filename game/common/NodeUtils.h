#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Point.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"

#include <string>

namespace engine {
class Animation;
class ControlButton;
class Node;
class Scale9Sprite;
class Sprite;
}

// Geometry and node helpers shared by the screens.

// The overlap of two rectangles; width or height is negative when they do not overlap.
engine::Rect getIntersectsRect(const engine::Rect& a, const engine::Rect& b);

// Direction from p1 to p2 in degrees, 0 when the points share x or y.
float getAngle(const engine::Point& p1, const engine::Point& p2);

// Design points (sizes, font sizes) as the screens lay them out: divided by the content scale
// factor.
float byContentScale(float points);

// Scales node to size; keeping the ratio takes the smaller of the two factors.
void setScaleWithSize(engine::Node* node, const engine::Size& size, bool keepRatio);

// A sprite of the frame named name when the frame cache holds one, else of the image file,
// else of "Icon-57.png".
engine::Sprite* createSpriteByFileName(const std::string& name);
engine::Scale9Sprite* createScale9spriteByFileName(const std::string& name);
// Puts the replacement where the old sprite was (its parent, z-order, position and scale) and
// takes the old one away; answers the replacement.
engine::Sprite* replaceSprite(engine::Sprite* old, engine::Sprite* replacement);

// count frames of the frame cache named by format for first, first + 1, ...; 1/fps seconds
// each. Frames the cache lacks are left out.
engine::Animation* createAnimation(const char* format, int count, int fps, int first);

// A control button titled text in colour, underlined by a 2-point bar of the same colour.
engine::ControlButton* createLineButton(const char* text, const char* font, int size, const engine::Color3B& colour);

// Size of text drawn as labels of at most 20 characters each: the widths summed and the last
// height, each truncated to whole points.
engine::Size getLabStringWidth(const std::string& text, const std::string& font, float size);

// Saves the running scene as a PNG in the writable directory.
bool SaveScreenShot(const char* name);

// Kind 0: the darkening program "ShaderCustomActorDark" from "dark.fsh".
bool loadCustomShaders(int kind);

// Unloads an armature export file: for a ".json" or ".ExportJson" file the frames and textures
// of its atlases ("config_file_path"), then its armature data. An atlas entry that is not a
// text ends the work at once, leaving the armature data loaded.
void removeAllArmatureRes(const std::string& path);
