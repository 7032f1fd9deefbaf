#pragma once
// A linked pair of GLSL shaders and its uniforms.

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace satchel {

/// A GL program built from vertex and fragment source. Needs a current GL context.
class ShaderProgram {
public:
    /// Compiles and links; nullptr and the GL compiler's first message in `error` on failure.
    static std::unique_ptr<ShaderProgram> Build(const char* name, const char* vertexSource,
                                                const char* fragmentSource, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Makes this the program draws use.
    void Use() const;
    /// Sets a uniform of the program in use (unknown names are ignored, as GL does).
    void Set(const char* name, const Mat4& value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Color value) const;
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    /// The location of a uniform, for one set on every draw without looking it up each time.
    int Location(const char* name) const;

private:
    explicit ShaderProgram(unsigned program) : program_(program) {}

    unsigned program_;
};

}  // namespace satchel
