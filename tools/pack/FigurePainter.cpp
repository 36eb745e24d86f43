/*
 * Draws a fighter in three steps: pose angles and body lengths become joint positions in body
 * units, a Placement maps those to pixels, and the limbs, torso, head and weapon are painted over
 * each other from back to front. All of it goes onto a separate layer, which is outlined and then
 * laid over the caller's picture. The scale comes from the body's upright height and not from the
 * current pose, so a crouching or lying frame keeps the same proportions as the standing one.
 */
#include "tools/pack/FigurePainter.h"

#include "tools/pack/ShapeCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Point;

// Keep in step with the names held() draws: a name listed here without a branch there is accepted
// but paints nothing in the hand, as "none" does on purpose.
const char* const kHeld[] = {"sword", "dagger", "bow", "staff", "club", "shield", "none"};
const PaintColor kSkin{236, 196, 160, 255};
const PaintColor kHair{70, 50, 40, 255};
const PaintColor kLeather{110, 78, 48, 255};

float radians(float degrees)
{
    return degrees * 3.14159265f / 180;
}

// Limbs hang from straight down, the torso rises from straight up; forward is +x, up is +y.
Point down(float degrees)
{
    // 0 degrees gives (0, -1), straight down, and 90 gives (1, 0), straight forward.
    return Point(std::sin(radians(degrees)), -std::cos(radians(degrees)));
}
Point up(float degrees)
{
    return Point(std::sin(radians(degrees)), std::cos(radians(degrees)));
}
Point along(float degrees)
{
    return Point(std::cos(radians(degrees)), std::sin(radians(degrees)));
}

// Joint positions in body units, y up, the lowest point of the body on y = 0 and the middle of the
// torso on x = 0, so that however a pose leans its body covers the middle of the picture, where the
// battle looks for it.
struct Skeleton {
    Point hip, neck, head, shoulder;
    Point backKnee, backFoot, frontKnee, frontFoot;
    Point backElbow, backHand, frontElbow, frontHand;

    // The pointers lead into this very Skeleton, so use them only while it lives. A new joint has
    // to be listed here too, or pose() will leave it behind when it shifts the others.
    std::vector<Point*> joints()
    {
        return {&hip, &neck, &head, &shoulder, &backKnee, &backFoot, &frontKnee, &frontFoot, &backElbow, &backHand,
            &frontElbow, &frontHand};
    }
};

// Chains each joint from the one before it, starting at the hip. Angles are absolute and not
// relative to the parent limb: a shin at 0 hangs straight down whatever its thigh does. The whole
// figure is then shifted to its resting place.
Skeleton pose(const FigureBody& body, const FigurePose& angles)
{
    Skeleton s;
    const float lean = angles.torso + body.hunch;
    s.hip = Point(angles.hipForward, 0);
    s.neck = s.hip + up(lean) * body.torso;
    s.head = s.neck + up(lean + angles.head) * (body.neck + body.headRadius * 0.4f);
    // The shoulder sits slightly below the neck along the leaning torso, and both arms hang from
    // this one point.
    s.shoulder = s.neck - up(lean) * 0.35f;
    s.backKnee = s.hip + down(angles.backThigh) * body.thigh;
    s.backFoot = s.backKnee + down(angles.backShin) * body.shin;
    s.frontKnee = s.hip + down(angles.frontThigh) * body.thigh;
    s.frontFoot = s.frontKnee + down(angles.frontShin) * body.shin;
    s.backElbow = s.shoulder + down(angles.backUpperArm) * body.upperArm;
    s.backHand = s.backElbow + down(angles.backForearm) * body.forearm;
    s.frontElbow = s.shoulder + down(angles.frontUpperArm) * body.upperArm;
    s.frontHand = s.frontElbow + down(angles.frontForearm) * body.forearm;
    // Any part may be the lowest once the body falls, so the head's underside and every joint are
    // checked. Joints count with half a leg's width below them, as the lines drawn through them
    // have thickness.
    float lowest = s.head.y - body.headRadius;
    for (Point* joint : s.joints()) {
        lowest = std::min(lowest, joint->y - body.legWidth / 2);
    }
    // A hero lying at -90 degrees has the hip at x = 0 and the neck at -3; the middle is -1.5, so
    // the hip moves to 1.5 and the neck to -1.5.
    const float middle = (s.hip.x + s.neck.x) / 2;
    for (Point* joint : s.joints()) {
        joint->x -= middle;
        joint->y -= lowest;
    }
    return s;
}

// Body units to pixels of the picture.
struct Placement {
    Point feet;
    float unit;
    // The y axis flips here, from up to down. With feet at (50, 100) and a unit of 10, the point
    // (1, 2) lands on (60, 80).
    Point operator()(const Point& p) const { return Point(feet.x + p.x * unit, feet.y - p.y * unit); }
};

void limb(ShapeCanvas& canvas, const Placement& at, const Point& a, const Point& b, const Point& c, float width,
    const PaintColor& colour)
{
    canvas.line(at(a), at(b), width * at.unit, colour);
    canvas.line(at(b), at(c), width * at.unit * 0.9f, colour);
}

void leg(ShapeCanvas& canvas, const Placement& at, const Skeleton& s, bool front, const FigureBody& body,
    const PaintColor& colour)
{
    const Point& knee = front ? s.frontKnee : s.backKnee;
    const Point& foot = front ? s.frontFoot : s.backFoot;
    limb(canvas, at, s.hip, knee, foot, body.legWidth, colour);
    // The shoe points forward whatever the angle of the shin.
    canvas.line(at(foot), at(foot + Point(0.55f, 0)), body.legWidth * at.unit * 0.85f, colour.scaled(0.7f));
}

void arm(ShapeCanvas& canvas, const Placement& at, const Skeleton& s, bool front, const FigureBody& body,
    const PaintColor& sleeve, const PaintColor& hand)
{
    const Point& elbow = front ? s.frontElbow : s.backElbow;
    const Point& end = front ? s.frontHand : s.backHand;
    limb(canvas, at, s.shoulder, elbow, end, body.armWidth, sleeve);
    canvas.ellipse(at(end), body.armWidth * at.unit * 0.6f, body.armWidth * at.unit * 0.6f, hand);
}

// Ears and horns are painted before the skull so that it covers their roots. For a head with hair
// the first disc is the hair, and a smaller skin disc set forward and down leaves a rim of it at
// the back and top.
void head(ShapeCanvas& canvas, const Placement& at, const Skeleton& s, const FigureBody& body, const PaintColor& skin,
    const FigurePose& angles)
{
    const float r = body.headRadius;
    const Point& c = s.head;
    if (body.head == FigureBody::Head::Ears) {
        canvas.polygon({at(c + Point(-0.5f * r, 0.3f * r)), at(c + Point(-0.1f * r, 0.6f * r)),
                           at(c + Point(-1.9f * r, 1.1f * r))},
            skin.scaled(0.85f));
    }
    if (body.head == FigureBody::Head::Horns) {
        for (float side : {-0.5f, 0.35f}) {
            canvas.polygon({at(c + Point(side * r - 0.3f * r, 0.7f * r)), at(c + Point(side * r + 0.3f * r, 0.7f * r)),
                               at(c + Point(side * r + 0.1f * r, 1.7f * r))},
                PaintColor{232, 222, 200, 255});
        }
    }
    canvas.ellipse(at(c), r * at.unit, r * at.unit, body.head == FigureBody::Head::Hair ? kHair : skin);
    if (body.head == FigureBody::Head::Hair) {
        canvas.ellipse(at(c + Point(0.2f * r, -0.15f * r)), 0.82f * r * at.unit, 0.82f * r * at.unit, skin);
    }
    const Point eye = at(c + Point(0.5f * r, 0.1f * r));
    // The floor of 0.8 pixels keeps the eye from vanishing in small pictures.
    const float size = std::max(0.8f, (body.head == FigureBody::Head::Hair ? 0.16f : 0.28f) * r * at.unit);
    if (angles.eyesClosed) {
        canvas.line(eye - Point(size, 0), eye + Point(size, 0), std::max(1.0f, size * 0.6f), PaintColor::kOutline);
    } else {
        canvas.ellipse(eye, size, size, body.eye);
    }
}

// Lays out grip, steel and guard along the weapon's direction, with `length` counted from the hand
// to the tip. The guard comes last because it crosses the joint of the other two.
void blade(ShapeCanvas& canvas, const Placement& at, const Point& hand, float degrees, float length)
{
    const Point d = along(degrees);
    const Point n(-d.y, d.x);
    canvas.line(at(hand - d * 0.4f), at(hand + d * 0.4f), 0.45f * at.unit, PaintColor::kWood);
    canvas.line(at(hand + d * 0.5f), at(hand + d * length), 0.5f * at.unit, PaintColor::kSteel);
    canvas.line(at(hand + d * 0.45f + n * 0.65f), at(hand + d * 0.45f - n * 0.65f), 0.35f * at.unit, PaintColor::kGold);
}

void bow(ShapeCanvas& canvas, const Placement& at, const Point& hand, float degrees)
{
    // The arc of radius 2.3 is centred 1.2 behind the hand, so its middle bulges 1.1 ahead of the
    // hand. It spans 66 degrees to either side of the aim, and the string joins its two ends.
    const Point centre = hand - along(degrees) * 1.2f;
    std::vector<Point> curve;
    for (int i = -6; i <= 6; ++i) {
        curve.push_back(centre + along(degrees + i * 11.0f) * 2.3f);
    }
    for (size_t i = 0; i + 1 < curve.size(); ++i) {
        canvas.line(at(curve[i]), at(curve[i + 1]), 0.45f * at.unit, PaintColor::kWood);
    }
    canvas.line(at(curve.front()), at(curve.back()), std::max(1.0f, 0.15f * at.unit), PaintColor::kSteel);
}

// "shield" draws the sword here, since the shield itself belongs to the back hand and is painted
// earlier by shield().
void held(ShapeCanvas& canvas, const Placement& at, const Skeleton& s, const std::string& name, float degrees)
{
    const Point d = along(degrees);
    if (name == "sword" || name == "shield") {
        blade(canvas, at, s.frontHand, degrees, 3.4f);
    } else if (name == "dagger") {
        blade(canvas, at, s.frontHand, degrees, 1.9f);
    } else if (name == "bow") {
        bow(canvas, at, s.frontHand, degrees);
    } else if (name == "staff") {
        canvas.line(at(s.frontHand - d * 1.6f), at(s.frontHand + d * 3.4f), 0.45f * at.unit, PaintColor::kWood);
        canvas.ellipse(at(s.frontHand + d * 3.6f), 0.8f * at.unit, 0.8f * at.unit, PaintColor{120, 224, 255, 255});
    } else if (name == "club") {
        canvas.line(at(s.frontHand - d * 0.3f), at(s.frontHand + d * 2.4f), 0.7f * at.unit, PaintColor::kWood);
        canvas.line(
            at(s.frontHand + d * 2.0f), at(s.frontHand + d * 3.3f), 1.5f * at.unit, PaintColor::kWood.scaled(0.85f));
    }
}

void shield(ShapeCanvas& canvas, const Placement& at, const Skeleton& s)
{
    const Point c = at(s.backHand + Point(0.4f, 0));
    canvas.ellipse(c, 1.15f * at.unit, 1.6f * at.unit, PaintColor::kGold);
    canvas.ellipse(c, 0.9f * at.unit, 1.35f * at.unit, PaintColor{176, 178, 196, 255});
}

// Feet are at y = 0, so the head's top is the height. Horns rise above it and are not counted. The
// pose table must keep an entry named "stand", which is dereferenced here without a check.
float standingHeight(const FigureBody& body)
{
    return pose(body, *FigurePose::named("stand")).head.y + body.headRadius;
}

} // namespace

bool FigurePainter::knowsHeld(const std::string& name)
{
    return std::find(std::begin(kHeld), std::end(kHeld), name) != std::end(kHeld);
}

void FigurePainter::paint(engine::Image& image, const FigureBody& body, const FigurePose& angles,
    const std::string& holding, const PaintColor& colour, const Point& feet, float height)
{
    // A layer of its own lets the outline follow the figure alone and not what the picture already
    // shows.
    engine::Image layer(image.getWidth(), image.getHeight());
    ShapeCanvas canvas(layer);
    // A height of 100 for a body that stands 12.5 units tall gives 8 pixels per unit.
    const Placement at{feet, height / standingHeight(body)};
    const Skeleton s = pose(body, angles);
    // Heroes wear the colour over dark trousers; monsters are the colour with a leather loincloth.
    const PaintColor skin = body.skinIsColour ? colour : kSkin;
    const PaintColor legs = body.skinIsColour ? colour.scaled(0.9f) : colour.scaled(0.55f);
    // Back to front: the far arm and both legs under the torso's hem, then the head and the near arm.
    arm(canvas, at, s, false, body, colour.scaled(0.72f), skin.scaled(0.8f));
    // The far leg is darker than the near one, as is the far arm, so that crossing limbs stay
    // apart to the eye.
    leg(canvas, at, s, false, body, legs.scaled(0.72f));
    leg(canvas, at, s, true, body, legs);
    canvas.line(at(s.hip), at(s.neck), body.torsoWidth * at.unit, colour);
    if (body.skinIsColour) {
        const Point side(body.torsoWidth * 0.45f, 0);
        canvas.line(at(s.hip - side), at(s.hip + side), body.legWidth * at.unit, kLeather);
    }
    head(canvas, at, s, body, skin, angles);
    if (holding == "shield") {
        shield(canvas, at, s);
    }
    // The near arm and the weapon come after the shield and the torso, so they stay visible in
    // front of both.
    arm(canvas, at, s, true, body, colour, skin);
    held(canvas, at, s, holding, angles.weapon);
    // A quarter of a unit, kept between 1 and 3 pixels: a unit of 6 gives 2, a unit of 20 stops at
    // 3.
    canvas.outline(PaintColor::kOutline, std::clamp(static_cast<int>(std::lround(at.unit * 0.25f)), 1, 3));
    ShapeCanvas(image).layOver(layer, 0, 0);
}
