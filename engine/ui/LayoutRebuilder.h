#pragma once
// Layout rebuilds: at once, or marked for the layout pass after LateUpdate. A rebuild runs four passes over
// the layout root's tree: input horizontal (children first), set horizontal (parents first), input vertical
// (children first), set vertical (parents first). Marking an element marks the outermost enclosing layout
// group, since a child's size changes its parents' layouts too.
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
    static void MarkLayoutForRebuild(RectTransform& rect);
};

}  // namespace engine
