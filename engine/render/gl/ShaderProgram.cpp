/*
 * Turns a vertex and a fragment source into one linked GL program and writes its uniforms by name.
 * Build compiles the vertex stage, then the fragment stage, links them and hands the program to an
 * object whose destructor deletes it. A failure at any step deletes what was made so far and
 * returns nullptr with a one-line error. The setters write to whichever program is current, so Use
 * must come before them.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <epoxy/gl.h>

#include <vector>

namespace satchel {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The extra zero byte keeps the text terminated, and the buffer valid, even when GL reports a
    // log length of 0.
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    std::string line(text.data());
    if (auto end = line.find('\n'); end != std::string::npos) line.resize(end);
    return line;
}

GLuint Compile(GLenum stage, const char* source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    error = InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(const char* name, const char* vertexSource,
                                                    const char* fragmentSource,
                                                    std::string& error) {
    std::string why;
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, why);
    // The fragment stage is skipped once the vertex stage has failed, so `why` keeps the vertex
    // message.
    GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, fragmentSource, why) : 0;
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        error = std::string("the ") + name + " shader does not compile: " + why;
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here; GL frees it together with the program,
    // so both exits below need to delete nothing but the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = std::string("the ") + name + " shader does not link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program_);
}

void ShaderProgram::Use() const {
    glUseProgram(program_);
}

// Gives -1 for a name the linked program does not use, and glUniform calls ignore -1.
int ShaderProgram::Location(const char* name) const {
    return glGetUniformLocation(program_, name);
}

void ShaderProgram::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, value.m);
}

void ShaderProgram::Set(const char* name, Vec2 value) const {
    glUniform2f(Location(name), value.x, value.y);
}

void ShaderProgram::Set(const char* name, Vec3 value) const {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void ShaderProgram::Set(const char* name, Color value) const {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void ShaderProgram::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

void ShaderProgram::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

}  // namespace satchel
