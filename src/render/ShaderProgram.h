// ShaderProgram: a GLSL ES 1.00 vertex and fragment shader linked into one
// program, with its attributes bound to fixed slots before linking so every
// pass can set its vertex layout without asking.
//
//     ShaderProgram program;
//     if (!program.Build(kVertexSource, kFragmentSource, {"aPosition", "aNormal"}, error)) ...
//     program.Use();
//     glUniform4fv(program.Uniform("uColor"), 1, &color[0]);
#pragma once

#include <string>
#include <vector>

#include "render/Gl.h"

namespace schoolday::render {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // Attribute i of `attributes` is bound to slot i.
    bool Build(const char* vertexSource, const char* fragmentSource, const std::vector<const char*>& attributes,
               std::string& error);
    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace schoolday::render
