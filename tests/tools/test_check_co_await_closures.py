#!/usr/bin/env python3
"""The co_await closure check finds the closures g++ 12 destroys twice and only those."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "code"))
import check_co_await_closures as check  # noqa: E402

# (what, source, lines reported)
CASES = [
    ("a closure capturing a handle handed to a routine",
     "Routine A() {\n    co_await Finish([popup] { return popup && popup->IsOpen(); });\n}\n", [2]),
    ("the same closure named first",
     "Routine A() {\n    auto open = [popup] { return popup->IsOpen(); };\n    co_await Finish(open);\n}\n", []),
    ("a closure over the expression's second line",
     "co_await Animate(from, to,\n                [label](float p) { label->Set(p); });\n", [2]),
    ("one of several captures by copy",
     "co_await Run(0, [this, name] { Log(name); });\n", [1]),
    ("everything by copy", "co_await Run([=] { return ready; });\n", [1]),
    ("an immediately invoked closure", "co_await [task]() -> Routine { co_await task; }();\n", [1]),
    ("a closure of the next statement", "co_await NextFrame{};\nauto f = [popup] { return popup; };\n", []),
    ("captures only this", "co_await AnimateProgress(0, 1, t, [this](float p) { SetProgress(p); });\n", []),
    ("captures by reference", "co_await Run([&] { return done; }, [&count] { ++count; });\n", []),
    ("no captures", "co_await Run([](int x) { return x; });\n", []),
    ("handed straight to the waits that check themselves",
     "co_await WaitUntil{[p] { return p->ready; }};\nco_await engine::WaitWhile([task] { return !task.IsDone(); });\n",
     []),
    ("a subscript and an attribute", "co_await Run(items[index], [[maybe_unused]] flags[0]);\n", []),
    ("in a comment or a string",
     "// co_await Finish([popup] { return true; });\nLog(\"co_await Finish([popup] {})\");\n", []),
    ("inside a condition", "if (co_await Ask([reply] { return reply; })) Go();\n", [1]),
]


class CheckTest(unittest.TestCase):
    def test_cases(self):
        for what, source, lines in CASES:
            with self.subTest(what):
                self.assertEqual([line for line, _ in check.check_text(source)], lines)

    def test_names_the_captures(self):
        self.assertEqual(check.check_text("co_await Run([a, &b] { });\n"), [(1, "a, &b")])


if __name__ == "__main__":
    unittest.main()
