#pragma once
#include <unordered_map>
#include <vector>

namespace eng {

class Action;
class Node;

// Runs every node's actions once a frame. Actions of a node that is not
// running are paused; removing a node with cleanup removes its actions.
class ActionManager {
public:
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    size_t numberOfRunningActions(const Node* target) const;
    std::vector<Action*> actionsOf(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    void update(float dt);
    size_t totalActions() const;
    ~ActionManager();

private:
    struct Entry {
        std::vector<Action*> actions;  // retained
        bool paused = false;
        bool inUpdate = false;
    };
    std::unordered_map<const Node*, Entry> targets_;
    std::vector<const Node*> order_;  // stable update order
};

}  // namespace eng
