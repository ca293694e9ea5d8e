#pragma once
// What walks an object about (the character controller, the navigation agent). An object that carries one,
// switched on or not, is a character, and the colliders on it and beneath it are that character's body: triggers
// see them like any body, but they block no one and are never taken for the city's static walls. A mover tells
// the physics world when it comes and goes (PhysicsWorld::CharactersChanged) so that the colliders around it are
// classed again.
namespace engine {

class ICharacterMover {
public:
    virtual ~ICharacterMover() = default;

protected:
    ICharacterMover() = default;
    ICharacterMover(const ICharacterMover&) = default;
    ICharacterMover& operator=(const ICharacterMover&) = default;
};

}  // namespace engine
