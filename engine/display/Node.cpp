/*
 * Defines Node's special members where ParticleEmitter is complete, which deleting through
 * unique_ptr requires.
 */
#include "engine/display/Node.h"

#include "engine/particles/ParticleEmitter.h"

namespace engine {

Node::Node() = default;
Node::~Node() = default;
Node::Node(Node&&) noexcept = default;
Node& Node::operator=(Node&&) noexcept = default;

}  // namespace engine
