#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

// A shader program as the game builds one: sources, attribute bindings, link. The software
// renderer does not run shaders; it draws the effect it knows under the program's cache key
// (see ShaderCache).
class ShaderProgram : public Ref {
public:
    static ShaderProgram* create(const std::string& vertexSource, const std::string& fragmentSource);

    bool init(const std::string& vertexSource, const std::string& fragmentSource);
    void addAttribute(const std::string& name, unsigned int index);
    // True once both sources are present.
    bool link();
    void updateUniforms() {}
    void use() {}

    bool isLinked() const { return m_linked; }
    const std::string& getFragmentSource() const { return m_fragmentSource; }
    // Set by ShaderCache when the program is registered.
    const std::string& getKey() const { return m_key; }
    void setKey(const std::string& key) { m_key = key; }

private:
    std::string m_vertexSource;
    std::string m_fragmentSource;
    std::vector<std::pair<std::string, unsigned int>> m_attributes;
    std::string m_key;
    bool m_linked = false;
};

} // namespace engine
