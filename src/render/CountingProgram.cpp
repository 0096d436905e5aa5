/*
 * The first Use builds the program and keeps either it or the failure, so a failed build is not
 * tried again on each draw. Later calls ignore the shader arguments, so one object serves one
 * vertex shader.
 */
#include "render/CountingProgram.h"

#include <string>

#include "render/FragmentCount.h"

namespace schoolday::render {

bool CountingProgram::Use(const char* vertexShader, const std::vector<const char*>& attributes,
                          const char* matrixUniform, GLint& matrix) {
    if (!program_ && !failed_) {
        auto program = std::make_unique<ShaderProgram>();
        std::string error;
        if (program->Build(vertexShader, FragmentCount::kCountingFragmentShader, attributes, error)) {
            matrix_ = program->Uniform(matrixUniform);
            program_ = std::move(program);
        } else {
            failed_ = true;
        }
    }
    if (!program_) return false;
    program_->Use();
    matrix = matrix_;
    return true;
}

}  // namespace schoolday::render
