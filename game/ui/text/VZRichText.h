#pragma once

#include "engine/ext/Control.h"
#include "engine/scene/Node.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Array;
class Invocation;
class Layer;
class SpriteBatchNode;
}

class RichTextData;

// Runs of text, links, images and line breaks laid out left to right into lines of a fixed
// width and stacked downwards at a fixed line height. Text runs break between UTF-8 characters;
// every line takes at least one character, so a width narrower than a character still ends.
class VZRichText : public engine::Node {
public:
    static VZRichText* create(engine::Array* items, int width, int lineHeight);
    // One run per line-feed-separated piece, copying the template, each followed by a line break.
    static engine::Array* parseNewLine(const std::string& text, RichTextData* tmpl);
    static engine::Array* parseContent(const std::string& text, RichTextData* data);

    VZRichText();
    ~VZRichText() override;
    bool init(engine::Array* items, int width, int lineHeight);

    virtual int getDistanceHeight();
    virtual void setDistanceHeight(int height);

private:
    void addRun(RichTextData* data);
    void addText(RichTextData* data, bool link);
    void addImage(RichTextData* data);
    // Places one piece at the pen and answers its width.
    int placePiece(RichTextData* data, const std::string& piece, bool link);
    int placeLink(RichTextData* data, const std::string& piece);
    engine::Node* imageParent(RichTextData* data);
    void startLine();
    void onLinkTouched(engine::Ref* sender, engine::ControlEvent event);

    int m_distanceHeight = 0;
    int m_width = 0;
    int m_x = 0;
    int m_y = 0;
    bool m_lineStarted = false;
    engine::Layer* m_holder = nullptr;
    engine::SpriteBatchNode* m_faceBatch = nullptr;
    // Link buttons and the invocations they forward to (retained).
    std::vector<std::pair<engine::Ref*, engine::Invocation*>> m_links;
};
