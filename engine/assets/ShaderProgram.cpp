/*
 * Stores a shader program's sources and attribute bindings and marks it linked once both sources
 * hold text; nothing is compiled.
 */
#include "engine/assets/ShaderProgram.h"

namespace engine {

ShaderProgram* ShaderProgram::create(const std::string& vertexSource, const std::string& fragmentSource)
{
    return createWithInit<ShaderProgram>(vertexSource, fragmentSource);
}

bool ShaderProgram::init(const std::string& vertexSource, const std::string& fragmentSource)
{
    m_vertexSource = vertexSource;
    m_fragmentSource = fragmentSource;
    return true;
}

void ShaderProgram::addAttribute(const std::string& name, unsigned int index)
{
    m_attributes.emplace_back(name, index);
}

bool ShaderProgram::link()
{
    // Worked out anew on each call, so it follows the sources of the latest init.
    m_linked = !m_vertexSource.empty() && !m_fragmentSource.empty();
    return m_linked;
}

} // namespace engine
