#pragma once

#include "engine/render/Canvas.h"

#include <map>
#include <string>

namespace engine {

class ShaderProgram;

// Shader programs by name. The engine's standard programs are present from the start; the game
// adds its own (the darkening program of the dialogue screen) and selects programs by name. The
// renderer draws a program by its effect: the standard ones draw normally, "darken" and
// "ShaderCustomActorDark" darken, and any other name draws normally after one log line.
class ShaderCache {
public:
    static const char* const kPositionTextureColor;
    static const char* const kPositionColor;

    static ShaderCache* getInstance();

    // Retains the program and sets its key; replaces a program of the same name.
    void addProgram(ShaderProgram* program, const std::string& key);
    ShaderProgram* programForKey(const std::string& key) const;
    // Reloads the standard programs (after the drawing context was lost); keeps the game's.
    void reloadDefaultShaders();

    DrawEffect effectFor(const ShaderProgram* program);

private:
    ShaderCache();
    void loadDefaultShaders();

    std::map<std::string, ShaderProgram*> m_programs;
    std::map<std::string, bool> m_reportedUnknown;
};

} // namespace engine
