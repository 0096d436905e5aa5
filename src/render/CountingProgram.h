// CountingProgram: a pass's program for counting fragments (FragmentCount.h),
// built from the pass's own vertex shader the first time the pass draws
// while counting. Only the benchmarks count, so a game's start never pays
// for compiling it.
//
//     GLint matrix = normalMatrix;
//     if (!FragmentCount::Counting() || !counting_.Use(kVertexShader, {"aPosition"}, "uTransform", matrix))
//         program_.Use();
#pragma once

#include <memory>
#include <vector>

#include "render/Gl.h"
#include "render/ShaderProgram.h"

namespace schoolday::render {

class CountingProgram {
public:
    // Puts the program in use, building it the first time; `matrix` gets the
    // location of its matrix uniform. False, with nothing in use, when it
    // would not build (the pass then draws as it always does).
    bool Use(const char* vertexShader, const std::vector<const char*>& attributes, const char* matrixUniform,
             GLint& matrix);

private:
    std::unique_ptr<ShaderProgram> program_;
    bool failed_ = false;
    GLint matrix_ = -1;
};

}  // namespace schoolday::render
