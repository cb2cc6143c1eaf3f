/*
 * Turns chained descriptions into scene objects. A builder method copies the node and appends one
 * closure to its steps; the scene is untouched until AddTo instantiates a child and operator()
 * runs the steps in order. Order therefore matters: a later step overrides an earlier one, and
 * steps that call Get count on the component having been added before. Some steps hold references
 * to fields and owners, which must still be alive when they run.
 */
#include "content/ui/node.h"

#include <stdexcept>

#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"

namespace Content::Ui {

using namespace Platform;

namespace {

// Searches depth first and returns the first match, or null. The object itself is not tested, and
// a match deep under an earlier child wins over a later direct child.
SceneObject* FindPart(SceneObject& object, const std::string& name) {
    for (const auto& child : object.Children()) {
        if (child->name == name) return child.get();
        if (SceneObject* part = FindPart(*child, name)) return part;
    }
    return nullptr;
}

}  // namespace

// Takes the position at the time of the call as the place to come in to, so move the object
// before. At 0, ZOOM_IN gives alpha 0 and scale 0.92; at 1, both are 1. The returned function
// refers to the object and its components and must not outlive them.
std::function<void(float)> PanelPose(SceneObject& object, Entrance entrance) {
    RectTransform& rect = RectOf(object);
    auto* group = object.Find<CanvasGroup>();
    if (!group) group = &object.Add<CanvasGroup>();
    return [&object, &rect, group, entrance, home = rect.anchoredPosition](float amount) {
        const float out = 1 - Evaluate(Ease::OutCubic, amount);
        group->alpha = Evaluate(Ease::InOutSine, amount);
        // Left alone without an offset, so a panel that only fades or zooms can be moved later
        // without being set back.
        if (entrance.from != glm::vec2(0)) rect.anchoredPosition = home + entrance.from * out;
        object.local.scale = glm::vec3(glm::mix(1.0f, entrance.scale, out));
    };
}

Node Node::With(Template step) const {
    // Copies only the pointers: the steps are const and shared, so two nodes grown from one do not
    // affect each other.
    Node longer = *this;
    longer.steps.push_back(std::make_shared<Template>(std::move(step)));
    return longer;
}

Node Node::Holding(std::vector<Node> children) const {
    return With([children = std::move(children)](SceneObject& object) {
        for (const Node& child : children) child.AddTo(object);
    });
}

Node Node::Named(std::string name) const {
    return With([name = std::move(name)](SceneObject& object) { object.name = name; });
}

Node Node::Inactive() const {
    return With([](SceneObject& object) { object.SetActive(false); });
}

Node Node::Part(std::string name, Node more) const {
    // The search runs when the step does, so the part must come from an earlier step.
    return With([name = std::move(name), more = std::move(more)](SceneObject& object) {
        SceneObject* part = FindPart(object, name);
        if (!part) throw std::logic_error('"' + object.name + "\" has no part \"" + name + '"');
        more(*part);
    });
}

Node Node::Size(float width, float height) const {
    return With<RectTransform>([=](RectTransform& rect) { rect.sizeDelta = {width, height}; });
}

Node Node::Width(float width) const {
    return With<RectTransform>([=](RectTransform& rect) { rect.sizeDelta.x = width; });
}

Node Node::Height(float height) const {
    return With<RectTransform>([=](RectTransform& rect) { rect.sizeDelta.y = height; });
}

Node Node::MaxSize(float width, float height) const {
    return With<RectTransform>([=](RectTransform& rect) { rect.maxSize = {width, height}; });
}

Node Node::Flex(float share) const {
    return With<RectTransform>([=](RectTransform& rect) { rect.flex = share; });
}

Node Node::Pin(glm::vec2 point, glm::vec2 offset) const {
    return With<RectTransform>([=](RectTransform& rect) {
        rect.Pin(point, offset);
        rect.ignoreLayout = true;
    });
}

// With the anchors in opposite corners the size counts from the parent's: Inset(10, 5) in 200 by
// 100 leaves 180 by 90.
Node Node::Inset(float sides, float topAndBottom) const {
    return Span(BOTTOM_LEFT, TOP_RIGHT).Size(-2 * sides, -2 * topAndBottom);
}

Node Node::Span(glm::vec2 anchorMin, glm::vec2 anchorMax) const {
    return With<RectTransform>([=](RectTransform& rect) {
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.pivot = (anchorMin + anchorMax) * 0.5f;
        rect.ignoreLayout = true;
    });
}

Node Node::Padding(float sides, float topAndBottom) const {
    return With([=](SceneObject& object) { object.Get<StackLayout>().padding = {sides, topAndBottom}; });
}

Node Node::Spacing(float spacing) const {
    return With([=](SceneObject& object) { object.Get<StackLayout>().spacing = spacing; });
}

Node Node::Align(glm::vec2 point) const {
    return With([=](SceneObject& object) {
        if (auto* text = object.Find<Text>()) {
            text->align = point;
            return;
        }
        object.Get<StackLayout>().align = point;
        object.Get<StackLayout>().stretch = false;
    });
}

Node Node::Tint(Base::Color color) const {
    return With([=](SceneObject& object) {
        auto* text = object.Find<Text>();
        (text ? text->color : object.Get<Image>().color) = color;
    });
}

Node Node::TextSize(float size) const {
    return With([=](SceneObject& object) { object.Get<Text>().size = size; });
}

Node Node::OneLine() const {
    return With([](SceneObject& object) {
        constexpr float SMALLEST = 0.7f;
        auto& text = object.Get<Text>();
        text.wrap = false;
        // Derived from the size at this step, so TextSize goes before OneLine; 27 may shrink to
        // 18.9.
        text.minSize = text.size * SMALLEST;
    });
}

Node Node::Into(Handle<SceneObject>& field) const {
    return With([&field](SceneObject& object) { field = &object; });
}

Node Node::OnClick(const Owner& owner, Action action) const {
    return With([&owner, action = std::move(action)](SceneObject& object) {
        object.Get<Button>().onClick.AddListener(owner, action);
    });
}

Node Node::TogglesOn(TriggerId trigger, Entrance entrance) const {
    return With([=](SceneObject& object) {
        const auto pose = PanelPose(object, entrance);
        auto& group = object.Get<CanvasGroup>();
        auto& animator = object.Add<Animator>();
        // The amount also passes 0.75 on the way out, where the test of the state keeps input off.
        animator.MakeToggle(trigger, entrance.seconds, [pose, &group, &animator](float amount) {
            pose(amount);
            // Not at once, so that the second half of a double click meets nothing that was not seen.
            group.interactable = animator.IsInState(Animator::IN) && amount >= 0.75f;
        });
    });
}

SceneObject& Node::AddTo(SceneObject& parent) const {
    return parent.Instantiate(std::cref(*this));
}

void Node::operator()(SceneObject& object) const {
    RectOf(object);
    for (const auto& step : steps) (*step)(object);
}

}  // namespace Content::Ui
