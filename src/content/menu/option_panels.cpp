// The play options, the settings, the picker that each of them opens, and the privacy panel.
#include <algorithm>

#include "content/menu/menu.h"
#include "content/menu/menu_icons.h"
#include "platform/scene/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "services/ads/ads_consent_manager.h"

namespace Content::MenuPanels {

using namespace App::Components;
using namespace App::Data;
using namespace App::Managers;
using namespace Platform;
using namespace Ui;

namespace {

constexpr float TILE_WIDTH = 208;
constexpr float TILE_GAP = 2 * SPACE;

// OptionTiles looks the picture up by the name "Icon", so the two must change together.
Node Medallion(SpriteRef sprite) {
    return Picture(std::move(sprite)).Size(MEDALLION_SIZE, MEDALLION_SIZE).Named("Icon");
}

Node Tile(std::vector<Node> lines) {
    return Sheet().Holding({Picture(FrameSprite(), Faded(OLD_GOLD, 0.6f)).Inset(-SPACE / 2, -SPACE / 2),
                            Column(std::move(lines)).Spacing(SPACE).Padding(2.5f * SPACE, 0)});
}

// On a wide screen the tiles narrow as far as it takes to have `perRow` of them side by side.
Node Tiles(int perRow, float height, std::vector<Node> tiles = {}) {
    return Group(std::move(tiles)).With<GridLayout>([=](GridLayout& grid) {
        grid.spacing = glm::vec2(TILE_GAP);
        grid.maxColumns = perRow;
        grid.cellSize = {TILE_WIDTH, height};
        grid.Object().Add<Adaptive>().adapt = [=, &grid](glm::vec2 room) {
            // A row of n tiles has n - 1 gaps, so one gap is added to the room before it is
            // divided and taken off each share afterwards. Five tiles at their full 208 need 1040
            // and four gaps; in less room than that each gets an equal, narrower share. In a room
            // no wider than SHORT_SIDE the tiles keep their full width, and the grid may put fewer
            // than `perRow` in a row.
            const float share = (room.x + TILE_GAP) / static_cast<float>(perRow) - TILE_GAP;
            grid.cellSize.x = room.x > SHORT_SIDE ? std::min(share, TILE_WIDTH) : TILE_WIDTH;
        };
    });
}

// What stands under a page's header, in the middle of the room that is left.
Node Middle(std::vector<Node> blocks, float gap = 6 * SPACE) {
    return Column(std::move(blocks))
        .Spacing(gap)
        .Inset(MARGIN, 0)
        .With<RectTransform>([](RectTransform& rect) { rect.anchoredPosition.y = -HEADER_HEIGHT / 4; });
}

// Switches on the choice whose object is named after the term and switches off the others. If no
// name matches, nothing is marked. It relies on each child having the Toggle that DressChoice
// adds.
void MarkChoice(const OptionPicker& picker, const std::string& term) {
    for (const auto& choice : picker.GridLayoutParent->Children()) {
        choice->Get<Toggle>().isOn = choice->name == term;
    }
}

struct Option {
    // Refers to the panel's own field, which is empty until OptionTiles puts the finished tile's
    // component into it.
    Handle<ButtonMenuState>& button;
    std::string caption;
    std::string_view firstTerm;  // These two show until a value does.
    SpriteRef firstIcon;
};

// The tiles of a panel's options. Each opens the picker, with its place in the list for its number.
std::vector<Node> OptionTiles(SceneObject& panel, OptionPicker& picker, const std::vector<Option>& options,
                              float captionHeight) {
    std::vector<Node> tiles;
    for (const Option& option : options) {
        // The number is the count of tiles made so far, so the first option gets 0. The order of
        // the options is therefore what the picker goes by, and moving one changes its number.
        // `button` is bound to the panel's field and not to the Option, whose list is gone by the
        // time a tile is pressed.
        const auto open = [&picker, &button = option.button, number = static_cast<int>(tiles.size()),
                           go = Leads(panel, picker.Object())] {
            // The picker has to be set up for this option before the marking, which goes through
            // the choices in its list, and the panels are switched last, when the list is ready to
            // be seen.
            picker.InitSelection(number);
            // The term is read at the press and not when the tile is made, so the mark follows the
            // present value. While the game mode reads "game_mode_classic", it is the choice of
            // that name that gets the mark.
            MarkChoice(picker, button->txtValueLocalize->Term());
            go();
        };
        tiles.push_back(Tile({Caption(option.caption).Height(captionHeight), Medallion(option.firstIcon),
                              Label(std::string(option.firstTerm)).OneLine().Named("Label")})
                            .With<ButtonMenuState>([](ButtonMenuState& state) {
                                // The tile finds its own parts by name, which spares Tile from
                                // having to hand them back. "Label" is set just above, "Icon" in
                                // Medallion.
                                state.txtValueLocalize =
                                    &state.Object().FindNamed("Label")->Get<LocalizedText>();
                                state.imgIcon = &state.Object().FindNamed("Icon")->Get<Image>();
                            })
                            .Into(option.button)
                            .Named(option.caption)
                            .OnClick(picker, open));
    }
    return tiles;
}

// Builds one choice of a picker. Both components are added before the nodes, because the nodes
// store their parts in them. The outline and its tick form one picture under `whenOn`, so they
// show and hide together when MarkChoice sets the toggle.
void DressChoice(SceneObject& object) {
    auto& item = object.Add<ButtonSelectItem>();
    auto& mark = object.Add<Toggle>();
    const Node chosen = Picture(OutlineSprite(CORNER_RADIUS, 4), CINNABAR)
                            .Holding({Picture(TickSprite()).Size(44, 44).Pin(TOP_RIGHT, glm::vec2(SPACE))});
    Tile({Medallion(nullptr).Into(item.imgIcon), Label("").OneLine().Into(item.txtTitleLocalize)})
        .Holding({chosen.Into(mark.whenOn)})
        .Into(item.button)(object);
}

}  // namespace

Node PlayPanel(const Menu& menu) {
    MenuPlay& play = menu.play;
    const MenuIconResources& icons = play.MenuIconResources;
    // The position in this list is the number that the picker is given: 0 for the game mode, 4 for
    // who goes first.
    const std::vector<Option> options{
        {play.btnGameMode, "playitem_game_mode", "game_mode_classic", icons.icGameModeClassic},
        {play.btnOpponent, "playitem_opponent", "opponent_computer", icons.icOpponentComputer},
        {play.btnDifficulty, "playitem_difficulty", "difficulty_easy", icons.icDifficulties[0]},
        {play.btnPlayer1Color, "playitem_piece_color", "piece_color_red", icons.icPieceColorRed},
        {play.btnGoFirst, "playitem_go_first", "go_first_alternative", icons.icGoFirstAlternative},
    };
    // Values that are not on offer are dropped before the gallery opens. Only this panel is faded
    // here, since the gallery shows itself through its own method.
    const auto proceed = [&play, &gallery = menu.gallery] {
        play.DropUnofferedValues();
        Fade(play.Object());
        gallery.ShowLevelSelectPanel();
    };
    return Page(Title("title_play"), play, Leads(play.Object(), menu.home))
        .Holding({Middle({
            Tiles(5, 264, OptionTiles(play.Object(), menu.playPicker, options, 4 * SPACE)),
            TextButton("continue", Tone::Cinnabar).Width(WIDE_BUTTON).OnClick(play, proceed),
        })});
}

Node SettingsPanel(const Menu& menu) {
    MenuSettings& settings = menu.settings;
    const MenuIconResources& icons = settings.MenuIconResources;
    // All three show "on" until their values arrive. The icon for turning the camera is made here,
    // as it is not among those that MenuIcons gathers.
    const std::vector<Option> options{
        {settings.btnSound, "setting_sound", SwitchTerm(true), icons.icSoundOn},
        {settings.btnMoveIdea, "setting_move_idea", SwitchTerm(true), icons.icMoveIdeaOn},
        {settings.btnRotateCamera2P, "setting_switch_camera_2p", SwitchTerm(true), IconMedallion("turn")},
    };
    return Page(Title("home_settings"), settings, Leads(settings.Object(), menu.home))
        .Holding({Middle(
            {Tiles(3, 288, OptionTiles(settings.Object(), menu.settingPicker, options, 7 * SPACE))})});
}

// Serves both the play options and the settings, so what differs between them is left open: the
// title is empty and the grid has no tiles. The picker receives the title, the grid, the tooltip
// and the maker of its choices, and fills them in for the option that was pressed.
Node PickerPanel(OptionPicker& picker) {
    picker.prefabButtonItem = DressChoice;
    const Node tooltip =
        Row({Icon("info", 28).Tint(GOLD), Body("playitem_difficulty_tooltip").Tint(PARCHMENT)})
            .Spacing(SPACE);
    return Page(Title("").Into(picker.txtScreenTitleLocalize), picker, [&picker] { picker.GoBack(); })
        .Holding(
            {Middle({Tiles(3, 216).Into(picker.GridLayoutParent), tooltip.Into(picker.Tooltip)}, MARGIN)});
}

Node PrivacyPanel(const Menu& menu) {
    // The folder is looked up when the panel is built and shown as it is, as a Literal, while the
    // other lines are terms to be translated.
    const std::string folder = Runtime::Current().application.dataFolder.Path();
    return Page(Title("privacy"), menu.privacy, Leads(menu.privacy.Object(), menu.home))
        .Holding({Card({
                           Body("privacy_nothing_sent").Align(LEFT),
                           Body("privacy_stored").Align(LEFT),
                           Literal(folder, CAPTION_SIZE, Typeface::Regular).Tint(CINNABAR).Align(LEFT),
                           Gap(0),
                           IconButton("shield", "privacy_ad_choice")
                               .OnClick(menu.privacy, TolkAdmob::AdsConsentManager::OpenPrivacyOptions),
                       })
                      .Width(SHORT_SIDE - 2 * MARGIN)
                      .Pin(CENTER, {0, -HEADER_HEIGHT / 4})});
}

}  // namespace Content::MenuPanels
