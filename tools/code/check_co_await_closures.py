#!/usr/bin/env python3
"""Finds closures with captures written inside a co_await expression, which g++ 12 miscompiles.

g++ 12 copies such a closure bit for bit and destroys both copies, so a capture with a destructor (a Ref, a
shared_ptr, a string, a Task) is released twice: a Ref's life block is then freed while other handles still
count on it, and the process aborts later, far from the cause. The wait types refuse such a closure at compile
time (engine/routines/RoutineCondition.h); a closure handed to a routine or task function inside the co_await,
as in `co_await Finish([popup] { ... })`, is out of their reach and is found here. Name the closure in a
statement of its own and hand the name over.

Closures that capture only `this` or by reference are trivially copied and left alone, as are those handed
straight to WaitUntil or WaitWhile (the compiler checks those).

Run from anywhere:  python3 tools/code/check_co_await_closures.py [file or folder ...]
Without arguments it reads the sources under engine/, game/, app/, bench/ and tests/. Exits with 1, naming each
place, when it finds one.
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SOURCE_FOLDERS = ["engine", "game", "app", "bench", "tests"]
EXTENSIONS = (".cpp", ".h")
OPENERS, CLOSERS = "([{", ")]}"
# A wait type that checks its own condition, written right before the closure it is handed.
CHECKED_WAIT = re.compile(r"\b(WaitUntil|WaitWhile|ConditionWait\s*<[^<>]*>)\s*[({]\s*$")
IDENTIFIER_CHAR = re.compile(r"[A-Za-z0-9_]")
SAFE_CAPTURE = re.compile(r"^(this|&|&\s*[A-Za-z_]\w*)$")


def blank_comments_and_literals(text):
    """The text with comments and string and character literals turned to spaces, line breaks kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not IDENTIFIER_CHAR.match(text[i - 1])):
            open_paren = text.find("(", i + 2)
            delimiter = text[i + 2:open_paren]
            end = text.find(")" + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
        elif c in "\"'" and not (c == "'" and i > 0 and text[i - 1].isalnum()):  # not a digit separator
            end = i + 1
            while end < n and text[end] != c and text[end] != "\n":
                end += 2 if text[end] == "\\" else 1
            end = min(end + 1, n)
        else:
            out.append(c)
            i += 1
            continue
        out.append("".join(ch if ch == "\n" else " " for ch in text[i:end]))
        i = end
    return "".join(out)


def expression_end(code, start):
    """Where the co_await expression that starts at start ends: its statement's semicolon, or the bracket that
    closes around it."""
    depth = 0
    for i in range(start, len(code)):
        c = code[i]
        if c in OPENERS:
            depth += 1
        elif c in CLOSERS:
            if depth == 0:
                return i
            depth -= 1
        elif c == ";" and depth == 0:
            return i
    return len(code)


def closing_bracket(code, start):
    depth = 0
    for i in range(start, len(code)):
        if code[i] == "[":
            depth += 1
        elif code[i] == "]":
            depth -= 1
            if depth == 0:
                return i
    return -1


def unsafe_closures(code, start, end):
    """(position, captures) of each closure in code[start:end] whose captures may have destructors."""
    found = []
    i = start
    while i < end:
        if code[i] != "[" or code.startswith("[[", i):
            i += 1
            continue
        before = code[start:i].rstrip()
        close = closing_bracket(code, i)
        if close < 0 or close >= end:
            break
        after = code[close + 1:end].lstrip()
        is_closure = (not before or not (IDENTIFIER_CHAR.match(before[-1]) or before[-1] in ")]")) and (
            after[:1] in ("(", "{", "<") or after.startswith("mutable") or after.startswith("->"))
        if is_closure:
            captures = [c.strip() for c in code[i + 1:close].split(",") if c.strip()]
            if any(not SAFE_CAPTURE.match(c) for c in captures) and not CHECKED_WAIT.search(code[:i]):
                found.append((i, code[i + 1:close].strip()))
        i += 1
    return found


def check_text(text):
    """(line, captures) of each closure with captures that may have destructors inside a co_await."""
    code = blank_comments_and_literals(text)
    found = []
    for m in re.finditer(r"\bco_await\b", code):
        for position, captures in unsafe_closures(code, m.end(), expression_end(code, m.end())):
            found.append((code.count("\n", 0, position) + 1, captures))
    return found


def source_files(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, _, names in os.walk(path):
            for name in sorted(names):
                if name.endswith(EXTENSIONS):
                    yield os.path.join(folder, name)


def main(argv):
    paths = argv or [os.path.join(ROOT, folder) for folder in SOURCE_FOLDERS]
    failures = 0
    for path in source_files(paths):
        with open(path, encoding="utf-8") as f:
            text = f.read()
        for line, captures in check_text(text):
            failures += 1
            print(f"{os.path.relpath(path, ROOT)}:{line}: a closure capturing [{captures}] inside a co_await "
                  "is destroyed twice by g++ 12; name it in a statement of its own first")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
