#pragma once
// The mark of a field whose value the designers' tools keep unique. It has no members, and the game reads
// nothing of it.
struct UniqueIdAttribute {};
