#pragma once

#include "engine/scene/Node.h"
#include "engine/text/BitmapFont.h"

#include <string>

namespace engine {

class Texture2D;

// Text from a bitmap font (.fnt text format and its page image, beside the .fnt file). Lines
// break at "\n"; the content size is the widest line by the lines' height. Glyphs the font lacks
// are skipped.
class LabelBMFont : public Node {
public:
    // nullptr (logged) when the font or its page cannot be loaded.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);

    ~LabelBMFont() override;
    bool init(const std::string& text, const std::string& fntFile);

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return m_text; }
    const BitmapFont& getFont() const { return m_font; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

private:
    // Calls place(glyph, x, lineTop) for each glyph, x and the line's top from the content top.
    template <typename Place>
    float layOut(Place place) const;

    std::string m_text;
    BitmapFont m_font;
    Texture2D* m_texture = nullptr;
};

} // namespace engine
