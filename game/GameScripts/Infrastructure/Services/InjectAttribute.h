#pragma once

// Marks, for the reader, an operation that injection calls. It has no members, and the injector does not look
// at it: what injection calls is what each class registers (InjectionTable.h).
class InjectAttribute {};
