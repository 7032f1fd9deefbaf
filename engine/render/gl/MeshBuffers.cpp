/*
 * Creates a vertex array with its vertex and index buffers and deletes them again. The struct
 * holds bare GL names and has no destructor, so copies share the same objects and one holder has
 * to call Free.
 */
#include "engine/render/gl/MeshBuffers.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace satchel {

namespace {

// With a buffer bound to GL_ARRAY_BUFFER, the pointer argument is a byte offset into that buffer.
void VertexAttribute(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE,
                          static_cast<GLsizei>(sizeof(Mesh::Vertex)),
                          reinterpret_cast<void*>(offset));
}

}  // namespace

MeshBuffers MeshBuffers::Upload(const std::vector<Mesh::Vertex>& vertices,
                                const std::vector<std::uint32_t>& indices) {
    MeshBuffers buffers;
    glGenVertexArrays(1, &buffers.vertexArray);
    glBindVertexArray(buffers.vertexArray);
    glGenBuffers(1, &buffers.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Mesh::Vertex), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &buffers.indexBuffer);
    // The vertex array remembers this binding, so drawing later needs only the vertex array bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(),
                 GL_STATIC_DRAW);
    VertexAttribute(0, 3, offsetof(Mesh::Vertex, position));
    VertexAttribute(1, 3, offsetof(Mesh::Vertex, normal));
    VertexAttribute(2, 2, offsetof(Mesh::Vertex, uv));
    glBindVertexArray(0);
    return buffers;
}

// GL ignores the name 0 when deleting, so a second Free does nothing.
void MeshBuffers::Free() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    *this = MeshBuffers{};
}

}  // namespace satchel
