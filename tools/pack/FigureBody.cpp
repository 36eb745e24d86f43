/*
 * Holds the fixed table of body builds and finds one by exact name. The pointer returned leads
 * into that static table, so the caller must not free it and has to handle nullptr.
 */
#include "tools/pack/FigureBody.h"

namespace {

const FigureBody kBodies[] = {
    {"hero", 2.4f, 2.3f, 3.0f, 1.2f, 1.35f, 1.6f, 1.5f, 1.35f, 1.05f, 2.9f, 0, FigureBody::Head::Hair, false,
        PaintColor{40, 30, 30, 255}},
    {"goblin", 1.6f, 1.5f, 2.4f, 1.4f, 1.5f, 1.9f, 1.9f, 1.15f, 0.85f, 2.6f, 28, FigureBody::Head::Ears, true,
        PaintColor{255, 226, 40, 255}},
    {"brute", 2.2f, 2.0f, 3.2f, 1.3f, 1.4f, 2.4f, 2.3f, 1.7f, 1.4f, 3.8f, 18, FigureBody::Head::Horns, true,
        PaintColor{255, 70, 40, 255}},
};

} // namespace

const FigureBody* FigureBody::named(const std::string& name)
{
    for (const FigureBody& body : kBodies) {
        if (name == body.name) {
            return &body;
        }
    }
    return nullptr;
}
