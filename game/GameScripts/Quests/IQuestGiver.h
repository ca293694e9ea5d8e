#pragma once
// A character of the city that gives quests or choices: its view above the head, the renderer of its body
// (what the cameras and indicators aim at), and its presence in the city.
namespace engine {
class Renderer;
}

class QuestGiverView;

class IQuestGiver {
public:
    virtual ~IQuestGiver() = default;

    virtual ::QuestGiverView* QuestGiverView() const = 0;
    // None while the body has no view or model.
    virtual engine::Renderer* Model() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};
