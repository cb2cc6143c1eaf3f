/*
 * Builds the menu scene and registers it along with the data it needs. Registration loads the
 * levels, puzzles and icons into the runtime's shared objects and names BuildMenuScene as the
 * scene's builder. The builder works in stages: it creates every panel as an object with its
 * component, collects references to them in one Menu, connects the components, fills the panels
 * with their content, and adds the board and camera last. Connecting and filling both reach from
 * one panel to another, so neither can begin before all the panels exist.
 */
#include "content/menu/menu_scene.h"

#include <algorithm>

#include "content/content.h"
#include "content/environments/environments.h"
#include "content/menu/menu.h"
#include "content/menu/menu_icons.h"
#include "content/set/chess_set.h"
#include "menu/menu_stage.h"
#include "platform/render/camera.h"
#include "platform/scene/runtime.h"

namespace Content {
namespace {

using namespace App::Components;
using namespace App::Data;
using namespace App::Managers;
using namespace MenuPanels;
using namespace Platform;
using namespace Ui;

// The board, set for a game in the place where the player last chose to play.
void AddView(SceneObject& root, const Handle<CanvasGroup>& home) {
    const std::string& place =
        Runtime::Current().Shared<LevelData>().GetLevelScene(MenuLevelSelect::SavedLevel());
    // The place must be the name of one of the environments, as the result of the search is used
    // directly. RegisterMenuScene passes the same names to the loading of the levels.
    std::ranges::find(Environments(), place, &Environment::sceneName)->dress(root.AddChild("Environment"));
    SceneObject& set = root.AddChild("Set");
    AddBoardVisuals(set);
    AddOpeningPieces(set);

    SceneObject& eye = root.AddChild("Main Camera");
    eye.tag = Camera::MAIN_TAG;
    eye.Add<Camera>();
    eye.Add<MenuCamera>().home = home;
}

// Makes an empty panel that answers to the "Fade" trigger, and returns its component. The animator
// that comes with the trigger is what AnimatorOf and Fade look for, so a panel made in another way
// needs one too.
template <class T>
T& AddPanel(SceneObject& canvas, std::string name) {
    return Group().Named(std::move(name)).TogglesOn("Fade", RISE_IN).AddTo(canvas).Add<T>();
}

Animator* AnimatorOf(const Component& panel) {
    return &panel.Object().Get<Animator>();
}

// Gives each component the others it has to reach. A picker gets the panel that receives its
// choice, and two animators, its own and that panel's, as it stands in for the panel while open.
void Connect(const Menu& menu) {
    menu.manager.HomeAnimator = &menu.home.Get<Animator>();
    menu.playPicker.TargetActionListener = &menu.play;
    menu.playPicker.SelectionPanelAnimator = AnimatorOf(menu.playPicker);
    menu.playPicker.GameOptionPanelAnimator = AnimatorOf(menu.play);
    menu.settingPicker.TargetActionListener = &menu.settings;
    menu.settingPicker.SettingItemPanelAnimator = AnimatorOf(menu.settingPicker);
    menu.settingPicker.SettingsPanelAnimator = AnimatorOf(menu.settings);
    menu.puzzles.PuzzlePanelAnimator = AnimatorOf(menu.puzzles);
    menu.puzzles.LevelSelectManager = &menu.gallery;
    menu.gallery.MenuManager = &menu.manager;
    menu.gallery.PlayOfflineAnimator = AnimatorOf(menu.play);
    menu.gallery.PuzzleLevelAnimator = AnimatorOf(menu.puzzles);
}

// Each panel's content goes under the panel's own object, so that it appears and disappears with
// it.
void Furnish(const Menu& menu) {
    HomePanel(menu).AddTo(menu.home);
    PlayPanel(menu).AddTo(menu.play.Object());
    PickerPanel(menu.playPicker).AddTo(menu.playPicker.Object());
    SettingsPanel(menu).AddTo(menu.settings.Object());
    PickerPanel(menu.settingPicker).AddTo(menu.settingPicker.Object());
    PrivacyPanel(menu).AddTo(menu.privacy.Object());
    PuzzlePanel(menu).AddTo(menu.puzzles.Object());
    GalleryPanel(menu).AddTo(menu.gallery.Object());
}

void BuildMenuScene(SceneObject& root) {
    constexpr float BACKDROP_DARKNESS = 0.72f;
    constexpr Entrance INTRO_ENTRANCE{.scale = 0.94f, .seconds = 0.45f};

    auto& manager = root.AddChild("MenuManager").Add<MenuManager>();
    auto& stage = manager.Object().Add<MenuStage>();
    SceneObject& canvas = ScreenCanvas(0).Named("Menu").AddTo(root);
    Backdrop(BACKDROP_DARKNESS).With<CanvasGroup>().Into(stage.backdrop).AddTo(canvas);
    Picture(nullptr, INK)
        .With<SceneCover>()
        .With<CanvasGroup>()
        .Into(stage.curtain)
        .Named("Curtain")
        .AddTo(canvas);
    Intro().TogglesOn("Fade", manager.LoadingAnimator, INTRO_ENTRANCE).AddTo(canvas);

    // The values must stand in the order of Menu's fields. They are evaluated in that order too,
    // so the panels join the canvas as listed. The Menu itself is gone when this function returns:
    // actions made from it may keep references to the components, but not to the Menu.
    const Menu menu{manager,
                    Group().Named("HomePanel").TogglesOn("Fade", FADE_IN).Into(stage.home).AddTo(canvas),
                    AddPanel<MenuPlay>(canvas, "PlayPanel"),
                    AddPanel<MenuPlaySubItem>(canvas, "PlayPicker"),
                    AddPanel<MenuSettings>(canvas, "SettingsPanel"),
                    AddPanel<MenuSettingsSubItem>(canvas, "SettingPicker"),
                    AddPanel<MenuPrivacyPolicy>(canvas, "PrivacyPanel"),
                    AddPanel<MenuPuzzles>(canvas, "PuzzlePanel"),
                    AddPanel<MenuLevelSelect>(canvas, "GalleryPanel")};
    Connect(menu);
    Furnish(menu);
    // This has to come after the panels, because `stage.home` is filled while the Menu is put
    // together.
    AddView(root, stage.home);
}

}  // namespace

void RegisterMenuScene(Runtime& runtime) {
    const std::filesystem::path& assets = runtime.application.assetFolder;
    // Collected first, because the levels are loaded against the list of known places.
    std::vector<std::string> places;
    for (const Environment& environment : Environments()) places.emplace_back(environment.sceneName);

    runtime.Shared<LevelData>() = LevelData::Load(assets / "data/levels.json", assets, places);
    runtime.Shared<ChessPuzzleData>() = ChessPuzzleData::Load(assets / "data/puzzles.json");
    runtime.Shared<MenuIconResources>() = MenuIcons();
    // The scene is registered after everything has loaded, so an error in the data leaves no scene
    // that lacks it.
    runtime.scenes.Register(std::string(FIRST_SCENE), BuildMenuScene);
    MenuSettings::ApplySavedSound();  // Here, because the app may be started in any scene.
}

}  // namespace Content
