#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

class Texture2D;

// Text from a glyph sheet of equal cells, row by row from the top-left; the cell of a character
// is its code minus the first character. Characters outside the sheet are left blank.
class LabelAtlas : public Node {
public:
    // nullptr (logged) when the sheet cannot be loaded.
    static LabelAtlas* create(const std::string& text, const std::string& charMapFile,
        unsigned int itemWidth, unsigned int itemHeight, unsigned int startCharMap);

    ~LabelAtlas() override;
    bool init(const std::string& text, const std::string& charMapFile, unsigned int itemWidth,
        unsigned int itemHeight, unsigned int startCharMap);

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return m_text; }
    Texture2D* getTexture() const { return m_texture; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

private:
    std::string m_text;
    Texture2D* m_texture = nullptr;
    unsigned int m_itemWidth = 0;
    unsigned int m_itemHeight = 0;
    unsigned int m_startChar = 0;
};

} // namespace engine
