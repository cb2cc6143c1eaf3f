/*
 * Holds what the menu's panels share: the page with its header, the parchment button, and the
 * switch from one panel to another. A switch is one trigger sent to both animators, so it works
 * only if the first panel is shown and the second hidden.
 */
#include "content/menu/menu.h"
#include "menu/data/ui_constants.h"

namespace Content::MenuPanels {

using namespace Platform;
using namespace Ui;

Node Page(const Node& title, const Owner& owner, Action goBack) {
    // The title's column is narrower than the screen by a header's height on each side. That keeps
    // it clear of the back button on the left and still centred.
    return Safe({
        Column({title.OneLine().Tint(PARCHMENT), Rule()})
            .Spacing(SPACE / 2)
            .Span(TOP_LEFT, TOP_RIGHT)
            .Size(-2 * HEADER_HEIGHT, HEADER_HEIGHT),
        RoundButton("back").Pin(TOP_LEFT, {MARGIN, -MARGIN}).OnClick(owner, std::move(goBack)),
    });
}

Node Sheet() {
    return Pressable(Surface(Tone::Parchment));
}

void Fade(SceneObject& panel) {
    panel.Get<Animator>().SetTrigger(App::Data::Fade);
}

Action Leads(SceneObject& from, SceneObject& to) {
    // The action is run long after this call, so it keeps handles to the two panels.
    return [from = Handle<SceneObject>(&from), to = Handle<SceneObject>(&to)] {
        Fade(*from);
        Fade(*to);
    };
}

}  // namespace Content::MenuPanels
