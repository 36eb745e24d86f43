/*
 * Keeps one shader program per name and maps a program's name to the effect it is drawn with. The
 * first getInstance call runs the constructor, which registers the standard programs through
 * addProgram, as is done for later ones. addProgram writes the key into the program and effectFor
 * reads it back, so the name decides the effect and the sources play no part.
 */
#include "engine/assets/ShaderCache.h"

#include "engine/assets/ShaderProgram.h"
#include "engine/base/Console.h"

namespace engine {

// Defined before kStandardPrograms, which copies both pointers during its own initialisation.
const char* const ShaderCache::kPositionTextureColor = "ShaderPositionTextureColor";
const char* const ShaderCache::kPositionColor = "ShaderPositionColor";

namespace {

const char* const kStandardPrograms[] = {
    ShaderCache::kPositionTextureColor,
    ShaderCache::kPositionColor,
    "ShaderPositionTextureColorAlphaTest",
    "ShaderPositionTexture",
    "ShaderPositionTexture_uColor",
    "ShaderPositionTextureA8Color",
    "ShaderPosition_uColor",
    "ShaderPositionLengthTextureColor",
};

const char* const kDarkenPrograms[] = {"darken", "ShaderCustomActorDark"};

} // namespace

ShaderCache* ShaderCache::getInstance()
{
    static ShaderCache* cache = new ShaderCache();
    return cache;
}

ShaderCache::ShaderCache()
{
    loadDefaultShaders();
}

void ShaderCache::loadDefaultShaders()
{
    for (const char* name : kStandardPrograms) {
        // The sources are mere placeholder words: link() only needs them to be non-empty.
        ShaderProgram* program = ShaderProgram::create("standard", "standard");
        program->link();
        addProgram(program, name);
    }
}

void ShaderCache::reloadDefaultShaders()
{
    loadDefaultShaders();
}

void ShaderCache::addProgram(ShaderProgram* program, const std::string& key)
{
    if (!program) {
        return;
    }
    // Retained before the old program is released, so registering the same program again cannot
    // destroy it in between.
    program->retain();
    program->setKey(key);
    auto found = m_programs.find(key);
    if (found != m_programs.end()) {
        found->second->release();
        found->second = program;
        return;
    }
    m_programs[key] = program;
}

ShaderProgram* ShaderCache::programForKey(const std::string& key) const
{
    auto found = m_programs.find(key);
    return found == m_programs.end() ? nullptr : found->second;
}

DrawEffect ShaderCache::effectFor(const ShaderProgram* program)
{
    if (!program) {
        return DrawEffect::NONE;
    }
    const std::string& key = program->getKey();
    for (const char* name : kDarkenPrograms) {
        if (key == name) {
            return DrawEffect::DARKEN;
        }
    }
    for (const char* name : kStandardPrograms) {
        if (key == name) {
            return DrawEffect::NONE;
        }
    }
    // operator[] adds a false entry for a new key, so each unknown name is logged once.
    if (!m_reportedUnknown[key]) {
        m_reportedUnknown[key] = true;
        Console::log("shader: no effect for program \"%s\", drawn normally", key.c_str());
    }
    return DrawEffect::NONE;
}

} // namespace engine
